/*
 * Works out the nightmare level from the play time and, when it has risen, stores it, adjusts the
 * enemies or the dwad level, and announces it.
 */
#include "game/presentation/nightmare.h"

#include "game/core/enemy_scaling.h"
#include "game/presentation/rankup_banner.h"
#include "ids/sounds.h"
#include "runtime/frame_rate.h"
#include "runtime/numbers.h"

#include <fmt/core.h>

namespace nilo {

void deepen_nightmare(game& played) {
    constexpr double frames_per_minute = 60 * rt::frames_per_second;
    constexpr double minutes_per_level = 10;
    stats_record& stats = played.data.stats;
    common_record& common = played.data.common;

    const double minutes = stats.player_playtime + common.gameplay_frame / frames_per_minute;
    // 25 minutes give level 3. After a long gap several levels are taken at once, with one
    // announcement.
    const int level = rt::to_int(rt::div(minutes, minutes_per_level) + 1);
    // Levels never go down here, and repeated calls within the same level do nothing.
    if (stats.difficulty_unlocked >= level) return;

    stats.difficulty_tracked = stats.difficulty_unlocked = level;
    if (common.dwad_active)
        common.dwad_level = stats.player_level;
    else
        scale_enemies(played.data);
    show_rankup(played.world(),
                {fmt::format("A chill runs down your spine . . . Nightmare level {}!", level)},
                snd::se_all_nightmare);
}

} // namespace nilo
