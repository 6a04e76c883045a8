/*
 * Moves the shutter by a signed speed, whose sign also tells opening from closing, and draws the
 * ring around it at twice the shutter's size.
 */
#include "game/shell/iris.h"

#include "runtime/drawing/canvas.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr double notice_fade = 0.04;
constexpr int notice_stays_until = 200;

/// Past every corner of the view, wherever in it the player stands.
constexpr double beyond_view = 2048;

} // namespace

void iris::open_at_once() {
    speed_ = -speed;
    shutter_ = open_shutter;
    notice_alpha_ = 0;
}

void iris::open_from_black() {
    *this = {};
}

iris::progress iris::step() {
    if (wide_open()) return progress::wide_open;
    if (opening()) {
        widen();
        return progress::moving;
    }

    if (notice_alpha_ < 1) notice_alpha_ += notice_fade;
    if (shutter_ > 0) {
        // Closing from 640 at 8 a step takes 80 steps. At 0 the speed then climbs from -8 to -1 in
        // 7 steps, and the next one reports black with the speed set to open.
        shutter_ += speed_;
    } else if (speed_ < -1) {
        ++speed_;
    } else {
        speed_ = speed;
        return progress::black;
    }
    return progress::moving;
}

void iris::open_on() {
    if (!opening()) return;
    widen();
    // Makes the speed negative again, so further calls do nothing.
    if (fully_open()) open_at_once();
}

void iris::widen() {
    if (shutter_ > notice_stays_until) notice_alpha_ = std::max(notice_alpha_ - notice_fade, 0.0);
    shutter_ += speed_;
}

void iris::draw(rt::canvas& target, rt::vec2 centre, bool gloomy) const {
    const double radius = 2.0 * shutter_;
    target.set_blend(rt::blend_mode::subtract);
    if (gloomy) target.circle(centre, radius, {.colours = {rt::black, rt::white, rt::white, rt::white}});
    target.ring(centre, radius, beyond_view);
    target.set_blend(rt::blend_mode::normal);
}

} // namespace nilo
