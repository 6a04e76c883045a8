#pragma once

#include "game/core/vocabulary.h"

namespace nilo {

struct records;

/// An attack's damage before any bonus.
struct damage_rule {
    double least = 0;
    double most = 0;
    attribute grows_with = attribute::intelligence;
};

/// Each hit is drawn from [minimum, maximum).
struct damage_range {
    double minimum = 0;
    double maximum = 0;
};

/// The range that a rule gives with so many points in its attribute. The level of the attack's concept raises
/// only its upper end.
damage_range range_with(const damage_rule& rule, int points, int level);
/// The range that a rule gives right now, with any passing bonus.
damage_range range_of(const damage_rule& rule, const records& all, int level);

/// The damage of a concept's basic attack.
constexpr damage_rule basic_damage(concept_kind family) {
    switch (family) {
    case concept_kind::emptiness: return {7, 11, attribute::strength};
    case concept_kind::cats: return {3, 7, attribute::intelligence};
    case concept_kind::chaos: return {3, 13, attribute::strength};
    case concept_kind::swords: return {9, 13, attribute::strength};
    case concept_kind::light:
    case concept_kind::wind: return {5, 9, attribute::intelligence};
    case concept_kind::dimensions:
    case concept_kind::earth: return {0, 4, attribute::strength};
    default: return {0, 4, attribute::intelligence};
    }
}

/// A charged attack hits twice as hard.
constexpr damage_rule charged_damage(concept_kind family) {
    const damage_rule basic = basic_damage(family);
    return {2 * basic.least, 2 * basic.most, basic.grows_with};
}

} // namespace nilo
