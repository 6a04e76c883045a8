/*
 * Moves a walker by two separate paths that share `run_speed`, `jump_speed` and `knockback`. The
 * fall handles the vertical axis and ends a knockback on landing. A timer that rearms itself calls
 * `on_walk`, from which a kind can use `run` to step, turn at walls and set the next speed.
 */
#include "game/enemies/walker.h"

#include "runtime/numbers.h"

#include <cmath>

namespace nilo {

bool walker::fall() {
    constexpr double top_speed_in_jumps = 4;
    const bool rising = jump_speed < 0;
    // At speed 0 this is 1, so a standing walker still probes the pixel below it; at -0.3 it is
    // -2.
    const double step = std::floor(jump_speed) + (rising ? -1 : 1);

    if (rising ? body.check_above(body.top_bb + step) : body.check_below(body.bottom_bb + step)) {
        // A blocked step is dropped whole, leaving `y` as it was. A ceiling also clears the speed,
        // so the fall begins in the next frame, but the knockback lasts.
        jump_speed = 0;
        if (!rising) knockback = false;
        return !rising;
    }
    y += step;
    if (jump_speed < top_speed_in_jumps * std::abs(jump_max)) jump_speed += gravity;
    return false;
}

void walker::start_walking(int slot) {
    walk_timer_ = slot;
    timers.arm(slot, 1);
}

void walker::on_own_timer(int slot) {
    if (slot != walk_timer_) return;
    // Rearmed before the activity test, so that the walk resumes by itself after an inactive
    // spell.
    timers.arm(slot, 1);
    if (active()) on_walk();
}

step_outcome walker::run(const pace& gait, bool driven) {
    // Taken before the wall case below reverses `run_speed`.
    const int moving = heading();
    const step_outcome outcome = walk();
    if (outcome == step_outcome::wall) {
        face(-moving);
        run_speed = -moving * gait.brake;
    }
    if (driven)
        steer(knockback ? moving : facing(), gait, moving);
    else if (run_speed * moving > 0)
        run_speed = rt::approach(run_speed, 0, gait.brake);
    return outcome;
}

void walker::steer(int direction, const pace& gait, int moving) {
    constexpr double excess_loss = 0.3;
    if (direction != moving) {
        // Braking from 1 with a brake of 0.2 passes 0 and ends at -0.2; the heading has then
        // flipped, and the gain takes over.
        run_speed = rt::approach(run_speed, direction * gait.brake, gait.brake);
        return;
    }
    const double change = std::abs(run_speed) < gait.top ? gait.gain : excess_loss;
    run_speed = rt::approach(run_speed, direction * gait.top, change);
}

void walker::watch_player_beyond(double slack) {
    if (std::abs(player_position().x - x) > slack) face_player();
}

} // namespace nilo
