/*
 * Turns the slot's difficulty and player level into the shared enemy numbers, which are copies and
 * follow later changes to the stats only when scale_enemies runs again.
 */
#include "game/core/enemy_scaling.h"

#include "game/core/records.h"

namespace nilo {

double growth_at(int difficulty) {
    constexpr double growth_per_difficulty = 0.1;
    return growth_per_difficulty * difficulty;
}

double reward_at(int difficulty) {
    constexpr double reward_per_difficulty = 0.2;
    // Difficulty 0 gives 1, and 3 gives 1 + 0.2 * 3 = 1.6.
    return 1 + reward_per_difficulty * difficulty;
}

void scale_enemies(records& all) {
    common_record& common = all.common;
    common.enemy_difficulty = all.stats.difficulty_tracked;
    common.enemy_level = all.stats.player_level;
    common.enemy_growth = growth_at(common.enemy_difficulty);
    common.base_starvalue = reward_at(common.enemy_difficulty);
    common.base_ratexp = common.base_starvalue;
}

} // namespace nilo
