/*
 * Keeps two kinds of time: the dream's clocks in seconds, and play and pause time in frames, which
 * are folded into the slot's total.
 */
#include "game/shell/run_clocks.h"

#include "game/game.h"
#include "game/presentation/rankup_banner.h"
#include "ids/sounds.h"
#include "runtime/frame_rate.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr double frame_seconds = 1.0 / rt::frames_per_second;
constexpr int frames_per_minute = 60 * rt::frames_per_second;
constexpr int frames_per_day = 24 * 60 * frames_per_minute;

} // namespace

void step_dream_clocks(game& running) {
    common_record& common = running.data.common;
    if (common.dwad_active || common.player_paused) return;

    common.dream_seconds += frame_seconds;
    // A timer that has already run out stops here, so the message below appears only on the frame
    // that brings it to 0.
    if (common.dream_sync <= 0) return;
    common.dream_sync = std::max(common.dream_sync - frame_seconds, 0.0);
    // A sleeper saved as the time ran out has not woken up.
    if (common.dream_sync > 0 || common.dreamer_saved()) return;
    show_rankup(running.world(),
                {"It seems the dreamer woke up before you could save them!",
                 "You can continue the dream, but you'll need to return again if ",
                 "you want to try saving them."},
                snd::se_all_gameover);
}

void count_play_frame(game& running) {
    // Once a day's worth of frames is reached, they are folded and saved, which keeps the counter
    // bounded.
    if (running.data.common.gameplay_frame < frames_per_day) {
        ++running.data.common.gameplay_frame;
        return;
    }
    fold_play_time(running.data);
    running.saves.save_player();
}

void count_paused_frame(records& all) {
    all.common.paused_frame = rt::round(all.common.paused_frame) + 1;
}

void fold_play_time(records& all) {
    // Play time is in minutes, and the cast keeps the fraction: 90 seconds of frames add 1.5.
    // Clearing the counter afterwards keeps a second fold from adding them again.
    all.stats.player_playtime += static_cast<double>(all.common.gameplay_frame) / frames_per_minute;
    all.common.gameplay_frame = 0;
    all.common.paused_frame = 0;
}

} // namespace nilo
