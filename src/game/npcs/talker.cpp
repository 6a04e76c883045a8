/*
 * Turns a constant row into a figure to talk to: creation copies the row's settings, and the steps
 * then fade a one-time speaker in, and out again once its talk ends, until it destroys itself.
 */
#include "game/npcs/talker.h"

#include "game/presentation/music_box.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>
#include <utility>

namespace nilo {
namespace {

constexpr double fade_step = 0.05;
constexpr double half_the_mission = 50;
constexpr rt::vec2 aura_offset{0, -5};
constexpr double aura_alpha = 0.6;

} // namespace

void talker::on_create() {
    sprite = row_.sprite;
    portrait_file = row_.portrait;
    dialog_file = row_.voice;
    depth = row_.depth.value_or(depth);
    set_reach(row_.reach);
    // blink() picks the picture by hand, so the animation must stand still.
    if (row_.blinks) image_speed = 0;
    if (row_.sleeper) common().dream_sync > 0 ? report_rescue() : destroy();
}

void talker::report_rescue() {
    if (!std::exchange(common().npc_completion, true)) common().mission_completion = half_the_mission;
}

void talker::on_begin_step() {
    if (row_.blinks) blink();
}

void talker::on_step() {
    if (!row_.speaks_once) return;
    // A talk takes several frames to end; the exchange makes on_leaving() run in the first of them
    // alone.
    if (talk_is_ending() && !std::exchange(fade_, true)) on_leaving();
    // Added before the test below, so a figure that starts at 0 stands at 0.05 by then and is not
    // destroyed.
    alpha = std::min(alpha + (fade_ ? -fade_step : fade_step), 1.0);
    if (alpha <= 0) destroy();
}

void talker::on_draw(rt::canvas& target) {
    if (row_.aura) {
        target.sprite(row_.aura, music_box_frame(world()), position() + aura_offset,
                      {.scale = {scale.x, 1}, .alpha = aura_alpha});
    }
    draw_self(target);
    if (!fade_) draw_prompt(target);
}

} // namespace nilo
