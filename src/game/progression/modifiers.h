#pragma once

#include "game/core/items_record.h"
#include "game/core/player_records.h"

#include <variant>

// The modifiers that items carry: what each gives, how it reads and when it can be rolled.
//
// Types 0 to 7 raise the attribute of that number, types up to 20 mean the same on every kind, and the last
// three belong to the kind.
namespace nilo {

namespace modifier_type {
inline constexpr int salvage_value = 20;
inline constexpr int first_of_kind = 21;
inline constexpr int concept_projectile = 21; ///< Its meaning follows the item's `item_projmod`.
inline constexpr int concept_steal = 22;      ///< Its meaning follows the item's `item_stealmod`.
} // namespace modifier_type

enum class number_form {
    whole,           ///< Rounded, and at least 1.
    decimal,         ///< Two decimals.
    decimal_on_card, ///< Two decimals, but whole in a forecast's range.
};

/// A modifier of potency p reads "- <label> +<scale x p><unit>".
struct modifier_wording {
    std::string_view label;
    double scale;
    number_form form;
    std::string_view unit;
    double item_record::*spread = nullptr; ///< Extra projectiles also tell their separation.
};

/// A modifier of potency p adds p x `times` / `over` to its field.
/// A whole field is rounded afterwards and gains at least `least`.
struct modifier_bonus {
    std::variant<std::monostate, attribute, int equipment_record::*, double equipment_record::*> field;
    double times = 1;
    double over = 1;
    double least = 1;
};

/// A modifier is not rolled while the dreamer has no use for it.
struct modifier_gate {
    thought learned = thought::dreamer;
    int concept_level = 0;
    std::optional<apparel_slot> upgrade{};
    bool open_to_fusion = false;
};

struct modifier_row {
    modifier_wording wording;
    modifier_bonus bonus;
    modifier_gate gate{};
};

/// Null for a type that does not exist. `projectile` and `steal` matter only to a concept's own types.
const modifier_row* find_modifier(item_kind kind, int type, projectile_mod projectile, steal_kind steal);
/// The row of a type as it would stand on this item.
const modifier_row* find_modifier(item_kind kind, int type, const item_record& item);

/// "Strength (Melee Atks.)"
std::string_view attribute_text(attribute which);

constexpr int modifiers_of_tier(int tier) {
    return 2 * (tier - 1);
}

/// No modifier of an item of this tier reaches this potency.
constexpr double potency_limit(int tier) {
    return 0.25 * (tier - 1);
}

/// A modifier that a fusion carries over lands in the upper half of the tier's range.
constexpr double least_kept_potency(int tier) {
    return potency_limit(tier) / 2;
}

/// An item's primary bonus is its level plus up to this much.
inline constexpr int primary_bonus_span = 5;

/// The points that an item adds to its primary attribute.
int primary_bonus(const item_record& item);

} // namespace nilo
