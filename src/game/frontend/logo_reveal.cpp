#include "game/frontend/logo_reveal.h"

#include "game/frontend/title_view.h"
#include "ids/art_title.h"
#include "runtime/canvas.h"

namespace nilo {
namespace {

constexpr double window_reach = 70; ///< From its middle, at scale 1.
constexpr int full_brightness = 255, brightness_step = 2;

} // namespace

bool logo_reveal::step() {
    if (scaling_rate_ < 1) return false;
    portal_scaling_ += 1.0 / scaling_rate_--;
    if (portal_value_ < full_brightness) portal_value_ += brightness_step;
    return true;
}

void logo_reveal::draw(rt::canvas& target, double alpha) const {
    constexpr rt::shape_style bar{.colours = rt::black};
    constexpr rt::vec2 open_reach = scene_centre - scene_corner;
    const double reach = window_reach * portal_scaling_;
    if (reach < open_reach.x) {
        target.rectangle({0, 0}, {scene_centre.x - reach, title_view_size.y}, bar);
        target.rectangle({scene_centre.x + reach, 0}, title_view_size, bar);
    }
    if (reach < open_reach.y) {
        target.rectangle({0, 0}, {title_view_size.x, scene_centre.y - reach}, bar);
        target.rectangle({0, scene_centre.y + reach}, title_view_size, bar);
    }
    target.sprite(
        spr::bg_gui_logo, 0, scene_centre,
        {.scale = {portal_scaling_, portal_scaling_}, .tint = rt::hsv(0, 0, portal_value_), .alpha = alpha});
}

} // namespace nilo
