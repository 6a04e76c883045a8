/*
 * Narrows a set of picked items down to what they share, then trades them for one rolled item.
 * `with` returns a new set for each further pick, leaving the old one usable for a forecast.
 * `fuse` hands the final set to `roll_fused_item`, which keeps the shared fields and rolls the
 * rest.
 */
#include "game/progression/fusion.h"

#include "game/core/records.h"
#include "game/progression/item_roll.h"
#include "game/progression/modifiers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int tablets_per_tier = 2;
constexpr int stars_per_tier = 500;

int next_tier(int tier) {
    // The top tier fuses into itself, so its picks cost the same as those one tier below.
    return std::min(tier + 1, top_quality_tier);
}

template <class T>
void keep_if_same(std::optional<T>& shared, T value) {
    // An empty optional differs from every value, so a field that has been lost once cannot come
    // back with a later pick.
    if (shared != value) shared.reset();
}

bool carries(const item_record& item, int type) {
    // Looks no further than the places the item really uses.
    const auto end = item.item_modtype.begin() + item.modifier_count();
    return std::find(item.item_modtype.begin(), end, type) != end;
}

/// A concept's projectile and steal modifiers are only the same while they act on the same thing.
bool has_one_meaning(const fusion_picks& picks, int type) {
    if (apparel_of(picks.kind)) return true;
    if (type == modifier_type::concept_projectile) return picks.fusion_proj.has_value();
    return type != modifier_type::concept_steal || picks.fusion_steal.has_value();
}

} // namespace

int fusion_tablets(int picked_tier) {
    // Tier 1 leads to tier 2 and takes 2 * (2 - 1) = 2 tablets; tier 4 takes 2 * (5 - 1) = 8.
    return tablets_per_tier * (next_tier(picked_tier) - 1);
}

int fusion_cost(int picked_tier) {
    return stars_per_tier * (next_tier(picked_tier) - 1);
}

fusion_picks::fusion_picks(item_kind of_kind, const item_record& first)
    : kind(of_kind), fusion_tier(first.item_qualitytier), fusion_level(first.item_qualitylevel),
      fusion_primary(first.item_stattype), fusion_mod(first.item_modtype), fusion_basic(first.item_basictraj),
      fusion_charged(first.item_chargedtraj), fusion_proj(first.item_projmod),
      fusion_steal(first.item_stealmod) {}

fusion_picks fusion_picks::with(const item_record& next) const {
    fusion_picks merged = *this;
    ++merged.count;
    merged.fusion_tier = std::max(fusion_tier, next.item_qualitytier);
    merged.fusion_level += next.item_qualitylevel;
    keep_if_same(merged.fusion_primary, next.item_stattype);
    keep_if_same(merged.fusion_basic, next.item_basictraj);
    keep_if_same(merged.fusion_charged, next.item_chargedtraj);
    // The projectile and steal fields have to be merged before the loop below, because
    // `has_one_meaning` reads them from `merged`.
    keep_if_same(merged.fusion_proj, next.item_projmod);
    keep_if_same(merged.fusion_steal, next.item_stealmod);
    // The type may stand in another place of the next item; it keeps the place it has in the first
    // pick. Cleared places stay as gaps, which the roll fills later.
    for (int& type : merged.fusion_mod)
        if (!carries(next, type) || !has_one_meaning(merged, type)) type = item_record::no_modifier;
    return merged;
}

int fusion_picks::result_tier() const {
    return next_tier(fusion_tier);
}

int fusion_picks::result_level() const {
    // Levels 10, 11 and 11 sum to 32, and (32 + 2) / 3 gives 11 in whole numbers. The fused item
    // is then level 14.
    const int mean_rounded_up = (fusion_level + count - 1) / count;
    return mean_rounded_up + fusion_level_gain;
}

const modifier_row* fusion_picks::kept_modifier(int place) const {
    // A type whose meaning is in doubt has left `fusion_mod`, so the stand-ins are never what is looked up.
    return find_modifier(kind, fusion_mod[static_cast<std::size_t>(place)],
                         fusion_proj.value_or(projectile_mod{}), fusion_steal.value_or(steal_kind{}));
}

int fuse(records& all, const fusion_picks& picks, rt::random_source& random) {
    item_list& list = all.items.equipment[picks.kind];
    // Takes items off the end of the list, so the picks have to be moved there beforehand. `picks`
    // holds its own copies of their fields, which the roll can still read.
    for (int pick = 0; pick < picks.count; ++pick) list.remove(list.size() - 1);
    list.add(roll_fused_item(picks, all, random));
    all.stats.player_stars -= picks.cost();
    return list.size() - 1;
}

} // namespace nilo
