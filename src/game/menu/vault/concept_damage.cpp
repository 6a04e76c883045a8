#include "game/menu/vault/concept_damage.h"

#include "game/core/records.h"
#include "game/progression/equipment.h"
#include "runtime/numbers.h"

#include <cmath>

namespace nilo {
namespace {

/// The bounds that the panel gives a family before its attribute and level, and the attribute that it grows
/// with. These are the game's own figures for the panel, and stand even where the family's attack deals
/// otherwise (light's shots deal more).
struct shown_damage {
    double least;
    double most;
    attribute grows_with;
};

constexpr attribute str = attribute::strength, intel = attribute::intelligence;
constexpr by_enum<concept_kind, shown_damage> shown{{{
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
    constexpr double chaos_turn = 60, damage_per_point = 0.5;

    const shown_damage& bounds = shown[family];
    attribute grows_with = bounds.grows_with;
    if (family == concept_kind::chaos && rt::mod(all.common.paused_frame, 2 * chaos_turn) >= chaos_turn)
        grows_with = attribute::intelligence;

    // The bonus as it would be with this family's item in place of the active one's.
    const int points = all.total(grows_with) -
                       concept_contribution(all, all.concepts.active_index, grows_with) +
                       concept_contribution(all, family, grows_with);
    const double from_attribute = damage_per_point * points;
    const double least = std::ceil(bounds.least + from_attribute);
    const double most = std::ceil(bounds.most + from_attribute + all.concepts.level[family]);
    return rt::to_text(least) + " - " + rt::to_text(most);
}

} // namespace nilo
