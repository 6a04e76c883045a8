/*
 * Rolls the kind, tier and contents of items, both for pickups and for fusions. Each item starts
 * as a base with random fields, gets its salvage value, and then has its modifiers drawn from a
 * pool of the types open to it. A fusion goes the same way but overwrites rolled fields with what
 * its picks share before the pool is built. The order matters, because the modifier step reads the
 * types already in place and multiplies the salvage value.
 */
#include "game/progression/item_roll.h"

#include "game/core/item_dice.h"
#include "game/core/records.h"
#include "game/progression/fusion.h"
#include "game/progression/item_kinds.h"
#include "game/progression/modifiers.h"
#include "game/rules/thought_rules.h"
#include "runtime/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nilo {
namespace {

/// A roll out of 100 climbs one tier for each of these that it reaches.
constexpr std::array<double, top_quality_tier - 1> tier_thresholds{50, 80, 94, 99};
constexpr int tablets_per_tier = 2;
constexpr int levels_per_difficulty = 2;

constexpr double least_potency = 0.03;
/// Juggling and rebound come only from dreams, or from three picks that share them.
constexpr int fused_trajectory_count = 6;

constexpr double stars_per_tier = 100;
constexpr double stars_per_level = 10;
constexpr double salvage_gain_per_potency = 3;

// Where an item comes from. A fusion skips the usual gates on modifiers and may roll eclipse
// unlearned, but draws from fewer trajectories.
enum class source { pickup, fusion };

template <class T>
T draw_from(const std::vector<T>& options, rt::random_source& random) {
    // Both bounds can be drawn, hence the - 1. The list must not be empty.
    return options[static_cast<std::size_t>(random.integer(0, static_cast<int>(options.size()) - 1))];
}

/// The damage attribute that a purely melee or purely ranged concept has no use for, and the one it has.
struct attribute_swap {
    attribute useless;
    attribute useful;
};

// Kinds with mixed styles have a use for both attributes and get no swap. Apparel gets none
// either, since its styles are none.
std::optional<attribute_swap> swap_of(item_kind kind) {
    if (row_of(kind).only(attack_style::melee)) return {{attribute::intelligence, attribute::strength}};
    if (row_of(kind).only(attack_style::projectile)) return {{attribute::strength, attribute::intelligence}};
    return std::nullopt;
}

projectile_mod roll_projectile_mod(item_kind kind, source from, const records& all,
                                   rt::random_source& random) {
    const item_kind_row& row = row_of(kind);
    // Purely melee families have no other choice, so nothing is drawn for them.
    if (row.only(attack_style::melee) || (from == source::fusion && row.fuses_to_flinch))
        return projectile_mod::flinch;

    std::vector options{projectile_mod::basic, projectile_mod::charged};
    // For a pickup, eclipse joins the choices once its thought is learned.
    if (from == source::fusion || is_learned(thought::eclipse, all.stats))
        options.push_back(projectile_mod::eclipse);
    // Flinch needs a melee attack to act on, so purely ranged families go without it here.
    if (!row.only(attack_style::projectile)) options.push_back(projectile_mod::flinch);
    return draw_from(options, random);
}

void roll_concept_fields(item_record& item, item_kind kind, source from, const records& all,
                         rt::random_source& random) {
    roll_shots(item, from == source::fusion ? fused_trajectory_count : trajectory_count, random);
    item.item_projmod = roll_projectile_mod(kind, from, all, random);
    item.item_stealmod = roll_any<steal_kind>(random);
}

/// Everything but the modifiers and the salvage value.
item_record roll_base(item_kind kind, source from, int tier, int level, const records& all,
                      rt::random_source& random) {
    item_record item;
    item.item_qualitytier = tier;
    item.item_qualitylevel = level;
    item.item_stattype = roll_any<attribute>(random);
    item.item_statpotency = random.real(least_potency, 1);
    // Apparel keeps the defaults of the concept fields.
    if (concept_of(kind)) roll_concept_fields(item, kind, from, all, random);
    return item;
}

bool is_open(const modifier_gate& gate, item_kind kind, source from, const records& all) {
    // Overrides all the conditions below, including the concept's level.
    if (gate.open_to_fusion && from == source::fusion) return true;
    const auto family = concept_of(kind);
    // The thought, the slot's upgrade and the concept's level must all be satisfied. A gate
    // without an upgrade passes that part, and apparel passes the level part.
    return is_learned(gate.learned, all.stats) && (!gate.upgrade || all.stats.upgrade[*gate.upgrade]) &&
           (!family || all.concepts.level[*family] >= gate.concept_level);
}

std::vector<int> modifier_pool(item_kind kind, const item_record& item, source from, const records& all) {
    std::vector<int> pool;
    for (int type = 0; type < modifier_type_count; ++type)
        if (is_open(find_modifier(kind, type, item)->gate, kind, from, all)) pool.push_back(type);
    // An attribute's index doubles as the type number of the modifier that raises it, so the
    // useless attribute can be struck out directly.
    if (const auto swap = swap_of(kind)) std::erase(pool, index_of(swap->useless));
    return pool;
}

/// Fills the tier's places. Types that stand in them already are kept, and roll stronger.
void roll_modifiers(item_record& item, std::vector<int> pool, rt::random_source& random) {
    const int tier = item.item_qualitytier;
    // Types that are already in place leave the pool, so that the empty places cannot draw them a
    // second time.
    for (const int kept : item.item_modtype) std::erase(pool, kept);

    for (std::size_t place = 0; std::cmp_less(place, modifiers_of_tier(tier)); ++place) {
        // A reference, so the type drawn below lands in the item itself.
        int& type = item.item_modtype[place];
        const bool kept = type != item_record::no_modifier;
        if (!kept) {
            type = draw_from(pool, random);
            // Keeps a later place from drawing the same type. The pool is the function's own copy.
            std::erase(pool, type);
        }
        const double potency =
            random.real(kept ? least_kept_potency(tier) : least_potency, potency_limit(tier));
        item.item_modpotency[place] = potency;
        // Multiplies the value the item has by now, so callers have to set it first. A potency of
        // 0.1 turns 200 into 200 * 1.3 = 260.
        if (type == modifier_type::salvage_value)
            item.item_salvagevalue *= 1 + salvage_gain_per_potency * potency;
    }
}

item_kind concept_of_zone(const records& all, std::string_view zone_code) {
    const auto locked = [&progress = all.progress](concept_kind family) {
        // Chaos stays locked until its own zone's stage has been beaten once.
        if (family == concept_kind::chaos) return progress.beat_stage[story_zone::unk] < 1;
        // Everything opens when all the other families are on record.
        return family == concept_kind::everything && progress.record_concepts < count_of<concept_kind> - 1;
    };
    for (const concept_kind family : every<concept_kind>)
        if (zone_code_of(family) == zone_code && !locked(family)) return item_kind_of(family);
    // Reached when no family bears the zone's code, or when the one that does is still locked.
    return item_kind::emptiness;
}

} // namespace

item_kind roll_drop_kind(const records& all, std::string_view zone_code, rt::random_source& random) {
    const bool has_amulet = all.equipment.tier[item_kind::neck] >= 1;
    // Emptiness may stand in this list up to three times: for itself, for a missing amulet and for
    // a zone without an open concept.
    return random.choose({item_kind::body, item_kind::head, item_kind::feet, item_kind::emptiness,
                          has_amulet ? item_kind::neck : item_kind::emptiness,
                          concept_of_zone(all, zone_code)});
}

int roll_tier(int thought_tablets, rt::random_source& random) {
    const double roll = random.real(0, 100);
    const auto climbed =
        std::ranges::count_if(tier_thresholds, [roll](double least) { return roll >= least; });
    // Tablets cap the climb. A roll of 85 reaches 50 and 80 and so climbs two tiers, but 2 tablets
    // allow one, which gives tier 2; with 4 tablets it is tier 3. Without tablets the result is 1.
    return 1 + std::min(static_cast<int>(climbed), thought_tablets / tablets_per_tier);
}

item_record roll_item(item_kind kind, int tier, const records& all, rt::random_source& random) {
    // A player of level 10 at difficulty 2 finds items of level 14.
    const int level = all.stats.player_level + levels_per_difficulty * all.common.enemy_difficulty;
    item_record item = roll_base(kind, source::pickup, tier, level, all, random);
    // A primary attribute the concept cannot use becomes the one it can, which makes the useful
    // one more likely than the rest. Fusions do not make this swap.
    if (const auto swap = swap_of(kind); swap && item.item_stattype == swap->useless)
        item.item_stattype = swap->useful;
    // Tier 3 at level 14 is worth 200 + 140 = 340 before a salvage modifier raises it.
    item.item_salvagevalue = stars_per_tier * (tier - 1) + stars_per_level * level;
    roll_modifiers(item, modifier_pool(kind, item, source::pickup, all), random);
    return item;
}

item_record roll_fused_item(const fusion_picks& picks, const records& all, rt::random_source& random) {
    const int tier = picks.result_tier();
    item_record item = roll_base(picks.kind, source::fusion, tier, picks.result_level(), all, random);
    // The player has chosen this item, so it does not start out as unviewed.
    item.item_viewed = true;
    // From here on, a field the picks agree on replaces the rolled one, and a field they differ in
    // keeps its roll.
    item.item_stattype = picks.fusion_primary.value_or(item.item_stattype);
    item.item_basictraj = picks.fusion_basic.value_or(item.item_basictraj);
    item.item_chargedtraj = picks.fusion_charged.value_or(item.item_chargedtraj);
    item.item_projmod = picks.fusion_proj.value_or(item.item_projmod);
    item.item_stealmod = picks.fusion_steal.value_or(item.item_stealmod);
    // Shared types go in before the modifiers are rolled, which marks them as kept and gives them
    // the higher floor. Empty places come along as `no_modifier` and are filled from the pool.
    std::copy_n(picks.fusion_mod.begin(), modifiers_of_tier(tier), item.item_modtype.begin());

    // The value follows the level before it is rounded up.
    item.item_salvagevalue =
        std::ceil(stars_per_tier * (tier - 1) + stars_per_level * picks.fusion_level / picks.count +
                  stars_per_level * fusion_level_gain);
    // The pool is built from the finished fields, since `find_modifier` takes the item too. For
    // tier 3 and picks whose levels sum to 32, the value by now is 200 + 106.67 + 30, rounded up
    // to 337.
    roll_modifiers(item, modifier_pool(picks.kind, item, source::fusion, all), random);
    return item;
}

} // namespace nilo
