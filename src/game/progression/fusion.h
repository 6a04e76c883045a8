#pragma once

#include "game/core/items_record.h"

namespace rt {
class random_source;
}

// Three items of a kind fuse into one of the next tier, for stars.
namespace nilo {

struct modifier_row;
struct records;

inline constexpr int picks_per_fusion = 3;
inline constexpr int fusion_level_gain = 3;

/// The thought tablets that it takes to pick an item of this tier. None are spent.
int fusion_tablets(int picked_tier);
/// The stars that a fusion costs when this is the highest tier among its picks.
int fusion_cost(int picked_tier);

/// What the items picked so far have in common; a field is empty once two of them differ in it.
///
/// The forecast and the fusion both read this, so they cannot disagree: the forecast for a hovered item is
/// that of `picks.with(hovered)`.
struct fusion_picks {
    fusion_picks(item_kind of_kind, const item_record& first);

    /// These picks and one more.
    [[nodiscard]] fusion_picks with(const item_record& next) const;

    int result_tier() const;
    int result_level() const;
    int cost() const { return fusion_cost(fusion_tier); }
    /// The modifier that the fused item is certain to have in this place, or null.
    const modifier_row* kept_modifier(int place) const;

    item_kind kind;
    int count = 1;
    int fusion_tier;  ///< The highest.
    int fusion_level; ///< The sum.
    std::optional<attribute> fusion_primary;
    /// The shared modifier types, in the places that they have in the first pick.
    std::array<int, item_record::modifier_places> fusion_mod;

    // Concepts only.
    std::optional<int> fusion_basic;
    std::optional<int> fusion_charged;
    std::optional<projectile_mod> fusion_proj;
    std::optional<steal_kind> fusion_steal;
};

/// Puts the fused item in place of the picks, which are the last items of their list, and takes the stars.
/// Returns the new item's entry. Save the items before the stars, so that a stop between cannot lose both.
int fuse(records& all, const fusion_picks& picks, rt::random_source& random);

} // namespace nilo
