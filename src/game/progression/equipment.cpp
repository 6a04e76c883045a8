/*
 * Sums the bonuses of equipped items into one record and derives from the totals the HP and MP
 * maxima, the aerial moves and the cost of thoughts. `rebuild_equipment` runs the whole path:
 * clear, add the active concept's item and the apparel, then derive. The `mods_` functions read
 * totals that are already summed, so a changed item needs the full rebuild. `store_item` updates
 * lists and flags but leaves the rebuilding to its caller.
 */
#include "game/progression/equipment.h"

#include "game/core/records.h"
#include "game/progression/modifiers.h"
#include "game/rules/thought_rules.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <utility>

namespace nilo {
namespace {

constexpr double points_per_segment = 10;
constexpr double segment_points_per_attribute = 0.3;
constexpr double aerials_per_mastery = 0.1;

/// Adds an amount to whichever sort of field a modifier names.
struct add_to_field {
    equipment_record& equipment;
    double amount;
    double least; ///< What a whole field gains at the least.

    // For a modifier that raises no number.
    void operator()(std::monostate) const {}
    void operator()(attribute which) const { add_whole(equipment.bonus_attribute[which]); }
    void operator()(int equipment_record::*field) const { add_whole(equipment.*field); }
    void operator()(double equipment_record::*field) const { equipment.*field += amount; }

    // Rounds after each modifier, so fractions do not build up across items. With a least of 1, a
    // field at 2 goes to 3 for an amount of 0.4, and to 5 for 2.6. Fractional fields skip both the
    // minimum and the rounding.
    void add_whole(int& field) const { field = rt::round_to_int(field + std::max(amount, least)); }
};

void add_modifier(equipment_record& equipment, item_kind kind, const item_record& item, std::size_t place) {
    const int type = item.item_modtype[place];
    const modifier_row* row = find_modifier(kind, type, item);
    if (!row) return;
    const modifier_bonus& bonus = row->bonus;
    std::visit(add_to_field{equipment, item.item_modpotency[place] * bonus.times / bonus.over, bonus.least},
               bonus.field);
    // The steal modifier's type does not tell what is stolen; that stands in a field of the item
    // and is copied from there.
    if (concept_of(kind) && type == modifier_type::concept_steal)
        equipment.concept_stealtype = item.item_stealmod;
}

void add_equipped_item(equipment_record& equipment, const items_record& items, item_kind kind) {
    const item_record* item = items.equipment[kind].equipped();
    if (!item) return;

    equipment.bonus_attribute[item->item_stattype] += primary_bonus(*item);
    if (concept_of(kind)) {
        // Shot patterns are copied, not summed, so a second concept added to the same record would
        // replace the first one's.
        equipment.concept_basicmotion = item->item_basictraj;
        equipment.concept_basicspread = item->item_basicspread;
        equipment.concept_chargedmotion = item->item_chargedtraj;
        equipment.concept_chargedspread = item->item_chargedspread;
    }
    for (std::size_t place = 0; std::cmp_less(place, item->modifier_count()); ++place)
        add_modifier(equipment, kind, *item, place);
}

// With 24 segments and 10 attribute points this gives 24 * (10 + 0.3 * 10) = 312.
double bar_maximum(int segments, int attribute_points) {
    return segments * (points_per_segment + segment_points_per_attribute * attribute_points);
}

} // namespace

void rebuild_equipment(records& all, rt::room_id current_room) {
    // Has to come first, since the lines below read `active_index` again to choose the item that
    // is added.
    if (all.items.equipment[item_kind_of(all.concepts.active_index)].empty())
        all.concepts.activate(concept_kind::emptiness);

    // Without this, every rebuild would add the same bonuses on top of the last ones.
    all.equipment.reset_bonuses();
    add_equipped_item(all.equipment, all.items, item_kind_of(all.concepts.active_index));
    for (const apparel_slot slot : every<apparel_slot>)
        add_equipped_item(all.equipment, all.items, item_kind_of(slot));

    mods_awareness(all, current_room);
    mods_mastery(all);
    mods_stamina(all);
}

void mods_awareness(records& all, rt::room_id current_room) {
    stats_record& stats = all.stats;
    stats.player_maxhp = bar_maximum(stats.player_basehp, all.total(attribute::awareness));
    // A lower maximum cuts current HP down to it. A higher one leaves current HP alone, except in
    // the bedroom.
    if (stats.player_currenthp > stats.player_maxhp || current_room == common_record::hub_bedroom)
        stats.player_currenthp = stats.player_maxhp;
}

// The result keeps its fraction: 15 points of mastery and a base of 1 give 2.5.
double aerial_moves(const records& all, int base) {
    return aerials_per_mastery * all.total(attribute::mastery) + base;
}

void mods_mastery(records& all) {
    all.common.max_aerials = aerial_moves(all, all.equipment.bonus_aerialmaneuvers);
    for (const thought each : every<thought>) all.thoughts.cost[each] = thought_cost(all, each);
    // The current thought is selected again once the costs are in place, so the selection meets
    // the new ones.
    select_thought(all, all.stats.player_currentspell);
}

void mods_stamina(records& all) {
    stats_record& stats = all.stats;
    stats.player_maxmp = bar_maximum(stats.player_basemp, all.total(attribute::stamina));
    stats.player_currentmp = std::min(stats.player_currentmp, stats.player_maxmp);
}

// Adds the item to a fresh record and leaves the live totals alone. The result covers the item's
// primary bonus as well as its attribute modifiers.
int concept_contribution(const records& all, concept_kind family, attribute which) {
    equipment_record alone;
    add_equipped_item(alone, all.items, item_kind_of(family));
    return alone.bonus_attribute[which];
}

stored_as store_item(records& all, item_kind kind, item_record item) {
    item_list& list = all.items.equipment[kind];
    // Read before the item is added, as the list is no longer empty afterwards.
    const bool first = list.empty();
    item.item_viewed = first;
    // A refusal returns before the counters, the tier and the active concept are touched.
    if (!list.add(item)) return stored_as::refused;
    if (!first) {
        ++all.items.unviewed[kind];
        return stored_as::inventory;
    }

    all.equipment.tier[kind] = item.item_qualitytier;
    if (const auto family = concept_of(kind)) {
        // Counts families, not items, since this runs for the first item of a family.
        // `concept_of_zone` compares the count to decide when the last family may drop.
        ++all.progress.record_concepts;
        all.concepts.activate(*family);
    } else if (kind == item_kind::neck) {
        // The neck slot gets its upgrade from the first amulet itself.
        all.stats.upgrade[apparel_slot::neck] = true;
        all.stats.equipped[apparel_slot::neck] = apparel_look::plate;
    }
    return stored_as::equipped;
}

} // namespace nilo
