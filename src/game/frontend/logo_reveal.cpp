/*
 * Grows the logo, and the window in it, by a larger step each frame, and paints bars over what
 * lies outside the window until it has opened far enough.
 */
#include "game/frontend/logo_reveal.h"

#include "ids/art_title.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr int full_brightness = 255, brightness_step = 2;

} // namespace

bool logo_reveal::step() {
    if (scaling_rate_ < 1) return false;
    // The steps run from 1/360 up to 1/1 and add up to about 6.46, so the reach ends near 452
    // pixels. The test above keeps the divisor from ever being 0.
    portal_scaling_ += 1.0 / scaling_rate_--;
    if (portal_value_ < full_brightness) portal_value_ += brightness_step;
    return true;
}

void logo_reveal::draw(rt::canvas& target, const reveal_layout& layout, double alpha) const {
    constexpr rt::shape_style bar{.colours = rt::black};
    const rt::vec2 centre = layout.centre;
    const rt::vec2 open_reach = centre - layout.frame_corner;
    const rt::rect& area = layout.bars;
    const double reach = this->reach();
    // Width and height are tested apart, so one pair of bars can go while the other still stands.
    if (reach < open_reach.x) {
        target.rectangle({area.left, area.top}, {centre.x - reach, area.bottom}, bar);
        target.rectangle({centre.x + reach, area.top}, {area.right, area.bottom}, bar);
    }
    if (reach < open_reach.y) {
        target.rectangle({area.left, area.top}, {area.right, centre.y - reach}, bar);
        target.rectangle({area.left, centre.y + reach}, {area.right, area.bottom}, bar);
    }
    target.sprite(
        spr::bg_gui_logo, 0, centre,
        {.scale = {portal_scaling_, portal_scaling_}, .tint = rt::hsv(0, 0, portal_value_), .alpha = alpha});
}

} // namespace nilo
