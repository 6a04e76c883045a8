/*
 * Computes damage, healing and duration from the player's records, so that spells and menu show
 * the same numbers.
 */
#include "game/thoughts/spell_figures.h"

#include "game/core/records.h"
#include "game/rules/thought_rules.h"

namespace nilo {
namespace {

constexpr double base_spell_damage = 7;
constexpr double damage_per_mastery = 0.5;
constexpr double base_dreamer_healing = 3;
constexpr double dreamer_healing_per_mastery = 0.5;
constexpr double base_notreal_healing = 1;
constexpr double notreal_healing_per_mastery = 0.1;

// Lengths before resolve scales them. The default covers the thoughts that give a buff.
int unscaled_frames(thought which) {
    switch (which) {
    case thought::dreamer: return 180;
    case thought::supernova: return 480;
    case thought::meteor: return 360;
    case thought::cosmic: return 240;
    default: return 1800;
    }
}

} // namespace

// With no damage bonus and a mastery of 10, the least is 7 + 5 = 12. A levelled thought at level 3
// then deals 12 to 15, any other exactly 12.
damage_range spell_damage(const records& all, thought which) {
    const double least =
        all.common.damage_bonus + base_spell_damage + damage_per_mastery * all.total(attribute::mastery);
    return {least, least + (is_levelled(which) ? all.thoughts.level[which] : 0)};
}

int thought_frames(const records& all, thought which) {
    return scaled_by_resolve(all, unscaled_frames(which));
}

// A mastery of 4 and a level of 2 give 3 + 2 + 2 = 7.
double dreamer_healing(const records& all) {
    return base_dreamer_healing + dreamer_healing_per_mastery * all.total(attribute::mastery) +
           all.thoughts.level[thought::dreamer];
}

double notreal_healing(const records& all) {
    return base_notreal_healing + notreal_healing_per_mastery * all.total(attribute::mastery);
}

} // namespace nilo
