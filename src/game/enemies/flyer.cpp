#include "game/enemies/flyer.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {

double flyer::home_in(double heading, double top_speed) {
    constexpr double sharpest_turn = 5;
    const double wanted = rt::angle_difference(rt::direction(position(), player_position()), heading);
    heading += std::clamp(wanted, -sharpest_turn, sharpest_turn);

    const rt::vec2 step = rt::polar(run_speed, heading);
    x += rt::round(step.x);
    y += rt::round(step.y);
    if (run_speed < top_speed) run_speed = rt::approach(run_speed, top_speed, inertia);
    return heading;
}

void flyer::tumble() {
    x -= std::ceil(run_speed) * facing();
    sink();
    run_speed = std::max(run_speed - inertia, 0.0);
    knockback = run_speed > 0;
}

void flyer::sink() {
    constexpr double top_speed_in_jumps = 4;
    y += std::floor(jump_speed);
    if (jump_speed < top_speed_in_jumps * std::abs(jump_max)) jump_speed += inertia;
}

} // namespace nilo
