#include "game/core/enemy_scaling.h"

#include "game/core/records.h"

namespace nilo {

void scale_enemies(records& all) {
    constexpr double growth_per_difficulty = 0.1;
    constexpr double reward_per_difficulty = 0.2;

    common_record& common = all.common;
    common.enemy_difficulty = all.stats.difficulty_tracked;
    common.enemy_level = all.stats.player_level;
    common.enemy_growth = growth_per_difficulty * common.enemy_difficulty;
    common.base_starvalue = 1 + reward_per_difficulty * common.enemy_difficulty;
    common.base_ratexp = common.base_starvalue;
}

} // namespace nilo
