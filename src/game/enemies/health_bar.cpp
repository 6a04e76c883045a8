/*
 * Draws one health bar in layers: background, the trail of lost health, current health, then the
 * frame sprite over them. The caller keeps the trail between calls, and each call sinks it by at
 * most one step.
 */
#include "game/enemies/health_bar.h"

#include "ids/art_interface.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>
#include <cmath>

namespace nilo {
namespace {

struct bar_size {
    double width;
    double height;
    rt::sprite_id frame;
};
constexpr bar_size narrow_bar{50, 8, spr::ui_gui_enemy_apbar_1x};
constexpr bar_size wide_bar{100, 10, spr::ui_gui_enemy_apbar_2x};

constexpr rt::corner_colours crosswise(std::uint32_t light, std::uint32_t dark) {
    return {rt::rgb(light), rt::rgb(dark), rt::rgb(light), rt::rgb(dark)};
}
constexpr rt::colour background = rt::rgb(0x0A0A0A);
constexpr rt::corner_colours trail_colours = crosswise(0x804040, 0x800000);
constexpr rt::corner_colours health_colours = crosswise(0xFF8080, 0xFF0000);
constexpr double trail_step = 0.01;

} // namespace

void draw_health_bar(rt::canvas& target, rt::vec2 top_middle, bool wide, double fraction, double& trail) {
    const bar_size& size = wide ? wide_bar : narrow_bar;
    const rt::vec2 corner = top_middle - rt::vec2{size.width / 2, 0};
    const auto fill = [&](double part, const rt::corner_colours& colours) {
        // The fill starts one pixel inside the corner: half of a narrow bar runs from 1 to 25
        // across.
        target.rectangle(corner + rt::vec2{1, 1},
                         corner + rt::vec2{std::ceil(size.width * part), size.height - 1},
                         {.colours = colours});
    };

    target.rectangle(corner, corner + rt::vec2{size.width, size.height}, {.colours = background});
    // The trail goes under the health, so only the lost part shows. From 1 down to a fraction of
    // 0.5 it takes about 50 calls; a trail below the fraction is left as it is.
    if (trail > fraction) {
        fill(trail, trail_colours);
        trail = std::max(trail - trail_step, fraction);
    }
    fill(fraction, health_colours);
    target.sprite(size.frame, 0, corner);
}

} // namespace nilo
