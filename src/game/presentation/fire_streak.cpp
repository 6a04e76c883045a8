#include "game/presentation/fire_streak.h"

#include "ids/art_pickups.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {

void fire_streak::draw(rt::canvas& target, rt::vec2 at, double heading, double length, double alpha) const {
    const auto stroke = [&](double scale, rt::colour colour) {
        // The gradient stands upright, a quarter turn from the heading 0.
        target.sprite(
            spr::ao_all_gradient, 0, at,
            {.scale = {width, scale}, .angle = heading + rt::quarter_turn, .tint = colour, .alpha = alpha});
    };
    stroke(length, outer);
    stroke(length / 2, inner);
}

} // namespace nilo
