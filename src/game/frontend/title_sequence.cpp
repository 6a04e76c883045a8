/*
 * Plays the title screen along a frame counter, anim_frame_, from the logo through the legend to
 * the title and round again. Each step raises the screen's fade, then either runs the credits or
 * advances the counter and lets captions, scene and title react to the new frame. Confirm and back
 * first try to interrupt whatever is playing and do their own work only if nothing was. Drawing is
 * split into passes, so that the moon and the dreamer can lie over the particles early in the
 * intro and under them later.
 */
#include "game/frontend/title_sequence.h"

#include "game/frontend/intro_script.h"
#include "game/frontend/title_view.h"
#include "game/game.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/host.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

/// The timeline's landmarks.
namespace frame {
constexpr int logo = 0, intro = 1, moon_recedes = 321, dreamer_recedes = 600, scene_reset = 6501;
// The fade-out covers frames 7047 to 7146, 100 steps of 0.01, so the title is just gone when the
// timeline wraps.
constexpr int after_skip = 6560, title = 6562, title_fades = 7047, last = 7146;
} // namespace frame

constexpr double screen_fade_step = 0.1, title_fade_step = 0.01;
constexpr double ripple_period = 314;

/// The bars black out the whole view; the window opens into the scene's frame.
constexpr reveal_layout title_reveal{.centre = scene_centre,
                                     .frame_corner = scene_corner,
                                     .bars = {0, 0, title_view_size.x, title_view_size.y}};

bool shows_demo_sign(rt::system_kind system) {
    return system != rt::system_kind::ios && system != rt::system_kind::tvos;
}

bool back_quits(rt::system_kind system) {
    return system == rt::system_kind::windows || system == rt::system_kind::macos;
}

} // namespace

title_sequence::title_sequence(game& played, rt::particle_system& particles)
    : played_(played), particles_(particles), card_(shows_demo_sign(played.world().host().system())),
      credits_(played.world()) {}

bool title_sequence::links_shown() const {
    return anim_frame_ >= frame::title && credits_.alpha() == 0;
}

bool title_sequence::confirm() {
    // A press that interrupts is used up, so it cannot also leave the title.
    if (interrupt()) return false;
    played_.play_sound(snd::ms_gui_clickon);
    return true;
}

void title_sequence::back() {
    rt::host& machine = played_.world().host();
    if (!interrupt() && back_quits(machine.system())) machine.quit();
}

bool title_sequence::interrupt() {
    // Credits come first: they can run only over a visible title, and one press should close them
    // and nothing else.
    if (credits_.rolling())
        credits_.stop();
    else if (anim_frame_ < frame::after_skip)
        skip_to_title();
    else
        return false;
    return true;
}

void title_sequence::start_credits() {
    // A title_alpha above 0 keeps the credits from starting during the logo and the legend.
    if (card_.title_alpha > 0 && credits_.idle()) credits_.start();
}

void title_sequence::scroll_credits(double pixels) {
    credits_.scroll(pixels);
}

void title_sequence::skip_to_title() {
    // The next steps reach 6561 and then 6562, where the title starts to fade in; its alpha must
    // be 0 by then or it would appear at once.
    anim_frame_ = frame::after_skip;
    card_.title_alpha = 0;
    particles_.clear();
    reset_scene();
}

void title_sequence::reset_scene() {
    captions_.show({});
    scene_ = {};
}

void title_sequence::step() {
    // Starting at -0.9, the fade passes 0 after about nine steps and needs about ten more to reach
    // 1. The min makes it exactly 1.0 despite rounding, and faded_in relies on that with its ==
    // comparison.
    frame_alpha_ = std::min(frame_alpha_ + screen_fade_step, 1.0);
    card_.pulse();
    // Returning here is what holds the timeline still; the fade and the sign above go on.
    if (!credits_.idle()) return credits_.step();

    advance();
    captions_.step();
    scene_.bob();
    play_frame();
}

void title_sequence::advance() {
    // The counter starts at -1, so the first step brings it to the logo. There it waits until the
    // screen is no longer black and the logo has finished. After 7146 it wraps to 1, past the
    // logo, which is therefore shown once.
    if (anim_frame_ != frame::logo)
        anim_frame_ = anim_frame_ < frame::last ? anim_frame_ + 1 : frame::intro;
    else if (frame_alpha_ > 0 && !logo_.step())
        anim_frame_ = frame::intro;
}

void title_sequence::play_frame() {
    if (anim_frame_ == frame::intro) captions_.show({});
    for (const legend_verse& verse : legend) {
        if (anim_frame_ == verse.first_frame) captions_.show(verse.words);
        // If a verse begins on the frame after another ends, its show must come later in this loop
        // than the clearing, so the legend has to be in order of time.
        if (anim_frame_ == verse.last_frame + 1) captions_.show({});
    }
    play_intro_frame(anim_frame_, scene_, particles_);
    // After the intro's own frame, so that nothing it did to the scene survives the reset.
    if (anim_frame_ == frame::scene_reset) reset_scene();

    if (anim_frame_ < frame::title) return;
    const double fade = anim_frame_ < frame::title_fades ? title_fade_step : -title_fade_step;
    card_.title_alpha = std::clamp(card_.title_alpha + fade, 0.0, 1.0);
}

void title_sequence::draw(rt::canvas& target, const hint_context& hints, pointer_zone under_pointer) const {
    if (frame_alpha_ <= 0) return target.rectangle({0, 0}, title_view_size, {.colours = rt::black});
    {
        // The ripple lasts for this block; the logo, the card and the credits are drawn
        // undistorted.
        const auto rippling = target.shade(ripple());
        scene_.draw_sky(target);
        // draw_foreground tests the same condition the other way round, so a given frame has the
        // moon in one pass and not in both. The dreamer works alike but changes over later, at 600
        // instead of 321.
        if (!in_foreground(frame::moon_recedes)) scene_.draw_moon(target);
        if (!in_foreground(frame::dreamer_recedes)) scene_.draw_dreamer(target);
    }
    if (anim_frame_ == frame::logo) logo_.draw(target, title_reveal, frame_alpha_);
    if (anim_frame_ >= frame::title) card_.draw(target, hints, under_pointer);
    credits_.draw(target);
}

void title_sequence::draw_foreground(rt::canvas& target) const {
    // Uses the same ripple as draw, so the moon and the dreamer do not jump when they change
    // passes.
    const auto rippling = target.shade(ripple());
    if (in_foreground(frame::moon_recedes)) scene_.draw_moon(target);
    if (in_foreground(frame::dreamer_recedes)) scene_.draw_dreamer(target);
}

void title_sequence::draw_caption(rt::canvas& target) const {
    // Credits begun just after a skip freeze the caption half faded; their veil covers it like the rest.
    captions_.draw(target, played_.data.common, 1 - credits_.alpha());
}

bool title_sequence::in_foreground(int until_frame) const {
    // The lower bound leaves out the logo and the frame before it, when both pictures belong to
    // the pass under the particles.
    return anim_frame_ >= frame::intro && anim_frame_ < until_frame;
}

rt::shader title_sequence::ripple() const {
    return rt::ripple_shader{.amplitude = 0.001,
                             .frequency = 0.01,
                             .phase = rt::mod(played_.data.common.paused_frame, ripple_period),
                             .centre = scene_centre};
}

} // namespace nilo
