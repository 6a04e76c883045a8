/*
 * Sways on the wall until the dreamer spends mana, then calls the conscience and opens the
 * blockades. `on_end_step` watches the mana and sets `passage_` once, which also stops the swaying
 * and hides the prompt; the timer it arms does the rest.
 */
#include "game/hub/painting.h"

#include "game/npcs/conscience.h"
#include "game/npcs/prompt.h"
#include "game/player/player.h"
#include "game/world/blockade.h"
#include "ids/art_bed_lessons.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int painting_depth = 1330;
constexpr double top_bb = -24;
constexpr double widest_tilt = 10;
constexpr double calming_distance = 50;

} // namespace

void ao_bed_painting::on_create() {
    sprite = spr::ao_bed_painting;
    depth = painting_depth;
    current_mana_ = stats().player_currentmp;
}

void ao_bed_painting::on_end_step() {
    if (passage_) return;
    // The highest mana seen is raised before the comparison, so gaining mana never counts as
    // spending. After 30 has been seen, a drop to 20 does.
    current_mana_ = std::max(current_mana_, stats().player_currentmp);
    passage_ = stats().player_currentmp < current_mana_;
    if (passage_) timers.arm(summoning, 1);
    swing();
}

void ao_bed_painting::swing() {
    const pc_all_nilo* player = player_of(world());
    // With the dreamer closer than 50 pixels to its bounds, the painting turns back towards level
    // by one degree a frame.
    if (player &&
        rt::gap(shape().bounds(), {player->x, player->y, player->x, player->y}) < calming_distance) {
        angle -= rt::sign(angle);
        return;
    }
    // The direction flips before the move, so at 10 degrees the next frame gives 9.
    if (angle * angle_dir_ >= widest_tilt) angle_dir_ = -angle_dir_;
    angle += angle_dir_;
}

void ao_bed_painting::on_timer(int /*slot*/) {
    const pc_all_nilo* player = player_of(world());
    if (!player) return;
    summon_conscience(*player);
    open_blockades(world());
}

void ao_bed_painting::on_draw(rt::canvas& target) {
    draw_self(target);
    const pc_all_nilo* player = player_of(world());
    if (passage_ || !player) return;

    const rt::vec2 top{x, y + top_bb};
    if (player->timers.running(pc_all_nilo::cast_timer))
        draw_prompt_bar(target, top, player->timers[pc_all_nilo::cast_timer]);
    draw_prompt_key(target, game(), top, action::thoughtcast);
}

} // namespace nilo
