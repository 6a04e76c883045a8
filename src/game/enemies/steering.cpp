/*
 * Computes one frame of turning, striding or swaying. The two functions keep no state, while the
 * wave carries its value and direction from call to call.
 */
#include "game/enemies/steering.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {

double turn_toward(double heading, rt::vec2 from, rt::vec2 to) {
    constexpr double sharpest_turn = 5;
    // From heading 350 toward 10 degrees the difference is 20, which is cut to 5 and gives 355.
    const double wanted = rt::angle_difference(rt::direction(from, to), heading);
    return heading + std::clamp(wanted, -sharpest_turn, sharpest_turn);
}

rt::vec2 stride_along(double heading, double speed) {
    const rt::vec2 step = rt::polar(speed, heading);
    return {rt::round(step.x), rt::round(step.y)};
}

double triangle_wave::advance() {
    const double before = value;
    if (direction > 0) {
        // The bound is tested before the step, so a value can pass it: from 0 toward 10 by 3 it
        // reaches 12, and the next call sets it to 10.
        if (value < high) {
            value += step;
        } else {
            value = high;
            direction = -1;
        }
    } else if (value > low) {
        value -= step;
    } else {
        value = low;
        direction = 1;
    }
    return value - before;
}

} // namespace nilo
