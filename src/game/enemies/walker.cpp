#include "game/enemies/walker.h"

#include <cmath>

namespace nilo {

bool walker::fall() {
    constexpr double top_speed_in_jumps = 4;
    const bool rising = jump_speed < 0;
    const double step = std::floor(jump_speed) + (rising ? -1 : 1);

    if (rising ? body.check_above(body.top_bb + step) : body.check_below(body.bottom_bb + step)) {
        jump_speed = 0;
        if (!rising) knockback = false;
        return !rising;
    }
    y += step;
    if (jump_speed < top_speed_in_jumps * std::abs(jump_max)) jump_speed += gravity;
    return false;
}

} // namespace nilo
