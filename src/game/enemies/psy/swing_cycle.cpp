/*
 * Runs an arm's cycle frame by frame and draws it. The owner calls `step` until it reports
 * `pulled_in`, then `shrink` until that returns true, and must clear `warping` itself to let the
 * arm grow again. Harm is the owner's to switch on and off, as the returned events tell it.
 */
#include "game/enemies/psy/swing_cycle.h"

#include "ids/art_psy_enemies.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <cmath>

#include <algorithm>

namespace nilo::psy {

void swing_cycle::resize(const swing_arm& arm, double length) {
    // Only growing and shrinking come here, so a `swipe_dir` flipped in mid-swing mirrors the arm
    // no sooner than its shrinking.
    scale = {length * swipe_dir * arm.width / arm.length, length};
}

void swing_cycle::aim_through(rt::vec2 root, rt::vec2 target) {
    // The arm points up at 0, a quarter turn from the heading 0.
    angle = rt::direction(root, target) - rt::quarter_turn - half_sweep * swipe_dir;
}

swing_event swing_cycle::step(const swing_arm& arm, bool armed) {
    if (warping) return swing_event::none;
    if (scale.y < arm.length) {
        resize(arm, std::min(scale.y + arm.growth, arm.length));
        return swing_event::none;
    }
    if (!swiping) {
        if (swipe_speed >= top_speed && y_offset >= 1) {
            swiping = true; // It does not turn in this frame.
            return swing_event::none;
        }
        if (swipe_speed < top_speed) {
            swipe_speed += speed_step;
            turn();
        }
        if (y_offset < 1) {
            // Ten steps of 0.1 add up to just under 1 in doubles, so it is the eleventh frame that
            // sets 1 and reports `out`.
            if (y_offset + reach_step < 1) {
                y_offset += reach_step;
            } else {
                y_offset = 1;
                return swing_event::out;
            }
        }
        return swing_event::none;
    }
    if (swipe_speed > slack_speed) {
        swipe_speed -= speed_step;
        turn();
        return swing_event::none;
    }
    // The arm pulls in only once the owner has answered `slack` by passing `armed` as false; until
    // then `y_offset` stays put.
    if (swipe_speed > 0 || y_offset > 0) {
        if (swipe_speed > 0) {
            swipe_speed -= speed_step;
            turn();
        }
        // The frame that ends the harm does not pull the arm in yet.
        if (armed) return swing_event::slack;
        y_offset = std::max(y_offset - reach_step, 0.0);
        return swing_event::none;
    }
    swiping = false;
    warping = true;
    return swing_event::pulled_in;
}

bool swing_cycle::shrink(const swing_arm& arm) {
    // The call that reaches 0 still returns false; the next one returns true.
    if (scale.y <= 0) return true;
    resize(arm, std::max(scale.y - arm.growth, 0.0));
    return false;
}

void draw_swing(rt::canvas& target, const swing_cycle& cycle, const swing_arm& arm, rt::vec2 at, double beat,
                double frame, double alpha) {
    // An exact test works because pulling in clamps to 0.0.
    if (cycle.y_offset == 0) {
        const double size = std::abs(cycle.scale.x);
        const double across = arm.root_mirrors ? cycle.scale.x : size;
        target.sprite(spr::ao_psy_teletentacle_lesser, beat, at, {.scale = {across, size}, .alpha = alpha});
        return;
    }
    const rt::vec2 root{arm.width, arm.width};
    {
        // The block ends the untinted drawing before the base and the arm.
        const auto untinted = target.shade(rt::no_shader{});
        target.sprite(spr::ao_psy_teletentacle_lesser, beat, at, {.scale = root, .alpha = alpha});
    }
    target.sprite(spr::ao_psy_teletentacle_base, 0, at, {.scale = root, .alpha = alpha});
    target.sprite(
        spr::ao_psy_teletentacle_swipe, frame, at,
        {.scale = {cycle.scale.x, cycle.scale.y * cycle.y_offset}, .angle = cycle.angle, .alpha = alpha});
}

} // namespace nilo::psy
