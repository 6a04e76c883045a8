/*
 * Runs the credits through three phases: idle, rolling and fading out. `start` resets the offset
 * and begins rolling, `step` advances offset and alpha, and `stop`, called from outside or at the
 * end of the page, changes the music and starts the fade. `draw` reads only the offset and the
 * alpha.
 */
#include "game/frontend/credits_roll.h"

#include "game/frontend/credits_page.h"
#include "game/frontend/title_view.h"
#include "game/presentation/music_box.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>
#include <cmath>

namespace nilo {
namespace {

// Left alone, the roll takes about 11,128 steps to its last offset, and a full fade takes 25.
constexpr double speed = 0.5, fade_step = 0.04;
/// Winding back stops with the first line still in sight.
constexpr double earliest_offset = 20;
/// The closing line has then risen to 160 pixels from the top.
constexpr double last_offset = 5564;

} // namespace

void credits_roll::start() {
    play_music(world_, snd::bm_gui_ending);
    credits_offset_ = credits_alpha_ = 0;
    credits_play_ = phase::rolling;
}

void credits_roll::stop() {
    play_music(world_, snd::bm_gui_title);
    credits_play_ = phase::fading_out;
}

void credits_roll::scroll(double pixels) {
    if (!rolling()) return;
    credits_offset_ += pixels;
    // Only winding back is bounded here. Doing so before offset 20 moves the page forward to 20;
    // winding on too far ends the roll at the next step.
    if (pixels < 0) credits_offset_ = std::max(credits_offset_, earliest_offset);
}

void credits_roll::step() {
    // The page keeps rising while it fades out.
    credits_offset_ += speed;
    if (rolling()) {
        credits_alpha_ = std::min(credits_alpha_ + fade_step, 1.0);
        // The limit does not follow the page's length, so adding or removing lines shifts where
        // the roll ends.
        if (credits_offset_ > last_offset) stop();
    } else {
        credits_alpha_ = std::max(credits_alpha_ - fade_step, 0.0);
        // The clamp above yields exactly 0, so this comparison holds.
        if (credits_alpha_ == 0) credits_play_ = phase::idle;
    }
}

void credits_roll::draw(rt::canvas& target) const {
    if (credits_alpha_ <= 0) return;
    target.rectangle({0, 0}, title_view_size, {.colours = rt::black, .alpha = credits_alpha_});
    // At offset 0 the first line starts at the view's bottom edge. Rounding down moves the page by
    // whole pixels, one every second step.
    draw_credits_page(target, title_view_size.y - std::floor(credits_offset_), credits_alpha_);
}

} // namespace nilo
