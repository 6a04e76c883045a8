#include "game/menu/vault/concept_damage.h"

#include "game/attacks/damage.h"
#include "game/core/records.h"
#include "game/progression/equipment.h"
#include "runtime/numbers.h"

#include <cmath>

namespace nilo {
namespace {

/// The bounds that the panel gives a family before its attribute and level, and the attribute that it grows
/// with. These are the game's own figures for the panel, and stand even where the family's attack deals
/// otherwise (light's shots deal more); they grow as an attack's rule does.
constexpr attribute str = attribute::strength, intel = attribute::intelligence;
constexpr by_enum<concept_kind, damage_rule> shown{{{
    {7, 11, str},  // emptiness
    {3, 7, intel}, // cats
    {3, 13, str},  // chaos, which takes intelligence in turn
    {0, 4, intel}, // darkness
    {0, 4, str},   // dimensions
    {0, 4, str},   // earth
    {0, 4, intel}, // fire
    {0, 4, intel}, // ice
    {0, 4, intel}, // light
    {9, 13, str},  // swords
    {0, 4, intel}, // water
    {5, 9, intel}, // wind
    {0, 4, intel}, // everything
}}};

} // namespace

std::string concept_damage_text(const records& all, concept_kind family) {
    constexpr double chaos_turn = 60;

    damage_rule rule = shown[family];
    if (family == concept_kind::chaos && rt::mod(all.common.paused_frame, 2 * chaos_turn) >= chaos_turn)
        rule.grows_with = attribute::intelligence;
    const attribute grows_with = rule.grows_with;

    // The bonus as it would be with this family's item in place of the active one's.
    const int points = all.total(grows_with) -
                       concept_contribution(all, all.concepts.active_index, grows_with) +
                       concept_contribution(all, family, grows_with);
    const damage_range range = range_with(rule, points, all.concepts.level[family]);
    return rt::to_text(std::ceil(range.minimum)) + " - " + rt::to_text(std::ceil(range.maximum));
}

} // namespace nilo
