/*
 * Counts `shown_` up to `final_` stage by stage, and both the last tick and a skip end in
 * `complete`.
 */
#include "game/shell/results_screen.h"

#include "game/game.h"
#include "ids/sounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nilo {
namespace {

constexpr std::pair<category, category> stages[] = {
    {category::damage, category::deaths},
    {category::enemies, category::stars},
    {category::mission, category::time},
};

constexpr double share_per_tick = 0.04;

} // namespace

void results_screen::show(const run_report& report) {
    final_ = report;
    shown_ = {};
    tick_frame_ = complete_ = false;
}

void results_screen::step() {
    // Flips on every call, so the count moves on every other frame, and it waits while a
    // transition still covers the page.
    tick_frame_ = !tick_frame_;
    if (complete_ || !tick_frame_ || game_.data.common.transition_alpha > 0) return;

    for (const auto& [first, second] : stages) {
        if (!has_more(first) && !has_more(second)) continue;
        game_.play_sound(snd::se_all_experience);
        count(first);
        count(second);
        // One stage a tick: the next pair starts once both categories of this one are done.
        return;
    }
    complete();
}

void results_screen::complete() {
    game_.play_sound(snd::ms_gui_clickon);
    shown_ = final_;
    complete_ = true;
}

bool results_screen::has_more(category which) const {
    return shown_.figure[which] < final_.figure[which] || shown_.grade[which] < final_.grade[which];
}

void results_screen::count(category which) {
    const double total = final_.figure[which];
    // Rounding up keeps small totals moving. A total of 30 rises by ceil(1.2) = 2 a tick and is
    // there after 15, and the minimum stops an overshoot.
    shown_.figure[which] = std::min(shown_.figure[which] + std::ceil(share_per_tick * total), total);
    shown_.grade[which] = std::min(shown_.grade[which] + 1, final_.grade[which]);
}

} // namespace nilo
