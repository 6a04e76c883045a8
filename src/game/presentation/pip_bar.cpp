/*
 * Draws a bar in layers, from the empty pips up to the cap, and moves the trail that marks a
 * recent loss.
 */
#include "game/presentation/pip_bar.h"

#include "runtime/drawing/canvas.h"

#include <algorithm>
#include <cmath>

namespace nilo {

void pip_bar::draw(rt::canvas& target) const {
    const auto place = [&](double along, double down) {
        return origin + rt::vec2{along * scale.x, down * scale.y};
    };
    const auto draw_pips = [&](int picture) {
        for (int pip = 0; pip < pips; ++pip)
            target.sprite(look.pip, picture, place(look.pip_width * pip, 0), {.scale = scale});
    };
    const auto fill = [&](double length, rt::colour colour) {
        constexpr rt::vec2 last_pixel{1, 1};
        if (length <= 0) return;
        // Anything above 0 is at least one target pixel wide: at scale 2, a length of 0.1 is
        // raised to 0.5.
        target.rectangle(place(0, look.fill_top),
                         place(std::max(length, 1 / std::abs(scale.x)), look.fill_bottom) - last_pixel,
                         {.colours = colour});
    };

    draw_pips(0);
    // Both fillings start at 0, so the trail goes first and shows only where it is longer than the
    // fill.
    fill(trail_length, look.trail);
    fill(fill_length, look.fill);
    draw_pips(1);
    target.sprite(look.cap, 0, place(look.pip_width * pips, 0), {.scale = scale});
}

double advance_trail(double& trail, double level, double speed) {
    // Taken before the move: a trail of 0.8 over a level of 0.5 at speed 0.1 draws 0.8 and keeps
    // 0.7.
    const double drawn = trail > level ? trail : 0;
    trail = std::max(trail - speed, level);
    return drawn;
}

} // namespace nilo
