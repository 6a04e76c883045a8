#pragma once

#include "game/core/vocabulary.h"
#include "runtime/drawing/colour.h"
#include "runtime/files/ids.h"

// What sets the seventeen kinds of item apart, for pickups, fusion and menus alike.
namespace nilo {

struct stats_record;

/// How one of a concept's two attacks strikes. Apparel has none.
enum class attack_style { none, melee, projectile, melee_and_projectile };

/// The words and the picture that stand for a kind.
struct item_look {
    std::string_view name;    ///< "Dream Boots"
    std::string_view title;   ///< "DREAM BOOTS"; a concept's follows its level word.
    std::string_view tagline; ///< "STRONGER KICKS"
    rt::sprite_id icon;       ///< On cards and grids, with one frame for each tier.
    rt::sprite_id pickup;     ///< In the world, likewise.
};

struct item_kind_row {
    item_look plain;
    std::optional<item_look> upgraded{}; ///< Once the slot's upgrade is found.
    attack_style basic = attack_style::none;
    attack_style charged = attack_style::none;
    bool fuses_to_flinch = false; ///< Unlike projectile modifiers always fuse into melee flinch.

    constexpr bool only(attack_style style) const { return basic == style && charged == style; }
};

const item_kind_row& row_of(item_kind kind);

/// An upgrade renames every item of its slot, also those found before it.
const item_look& look_of(item_kind kind, const stats_record& stats);

/// Grey-blue for tier 0, which stands for a kind of which nothing is owned.
rt::colour tier_colour(int tier);

} // namespace nilo
