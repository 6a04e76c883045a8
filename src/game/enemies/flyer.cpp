/*
 * Moves a flying enemy one frame at a time, either homing in on a point or thrown back by a hit
 * until its speed is spent.
 */
#include "game/enemies/flyer.h"

#include "game/enemies/steering.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {

double flyer::home_in(double heading, double top_speed) {
    return fly_toward(player_position(), heading, top_speed);
}

double flyer::fly_toward(rt::vec2 target, double heading, double top_speed) {
    heading = turn_toward(heading, position(), target);
    // The step uses the speed from before the gain, so a start from rest first moves on the second
    // frame.
    move_to(position() + stride_along(heading, run_speed));
    if (run_speed < top_speed) run_speed = rt::approach(run_speed, top_speed, inertia);
    return heading;
}

void flyer::tumble() {
    x -= std::ceil(run_speed) * facing();
    sink();
    // A knockback at 8 loses 0.3 a frame and so ends on the 27th.
    run_speed = std::max(run_speed - inertia, 0.0);
    knockback = run_speed > 0;
}

void flyer::sink() {
    constexpr double top_speed_in_jumps = 4;
    y += std::floor(jump_speed);
    if (jump_speed < top_speed_in_jumps * std::abs(jump_max)) jump_speed += inertia;
}

} // namespace nilo
