/*
 * Moves, fades and draws short texts. drifting_text runs two timers, one that ends the text and
 * one that re-arms itself for each step of drift and fade, while the final classes choose the draw
 * event and the font. Text and shade are set once the instance exists, as show_floating does,
 * because on_create puts in the default tint.
 */
#include "game/presentation/floating_text.h"

#include "game/presentation/outlined_text.h"
#include "game/presentation/play_screen.h"
#include "ids/fonts.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int life_frames = 120;
constexpr int drift_period = 3;
constexpr double fade_step = 0.05;

} // namespace

void drifting_text::on_create() {
    tint = palette::dream_blue;
    timers.arm(life, life_frames);
    timers.arm(drift_step, drift_period);
}

void drifting_text::on_timer(int fired) {
    if (fired == life) {
        destroy();
    } else if (fired == drift_step) {
        drift();
        // From 2, 40 steps of 0.05 at 3 frames each reach about 0 at frame 120, just as life runs
        // out. opacity() stays at 1 for the first 20 steps.
        text_alpha_ -= fade_step;
        timers.arm(drift_step, drift_period);
    }
}

double drifting_text::opacity() const {
    return std::min(1.0, text_alpha_);
}

void drifting_text::draw_centred(rt::canvas& target, rt::font_id font) const {
    const rt::vec2 corner{rt::round(x - target.text_width(floating_text, font) / 2), rt::round(y)};
    draw_text_outlined(target, corner, floating_text, tint, opacity(),
                       {.font = font, .align = rt::align::left});
}

void ui_gui_floatingtext::on_draw(rt::canvas& target) {
    draw_centred(target, fnt::small_1x);
}

void ui_gui_largefloatingtext::on_draw_end(rt::canvas& target) {
    draw_centred(target, fnt::large_1x);
}

void ui_gui_pausefloatingtext::on_draw_end(rt::canvas& target) {
    draw_centred(target, fnt::small_1x);
}

void ui_gui_largelifebartext::on_overlay_end(rt::canvas& target) {
    if (common().scoring_active) return;
    const double zoom = common().game_scale;
    // Here x and y are view pixels, unlike in draw_centred: at zoom 2, (100, 20) is drawn at (200,
    // 42).
    draw_text_outlined(target, {rt::round(zoom * x), rt::round(zoom * (y + 1))}, floating_text, tint,
                       opacity(), {.font = fnt::large_1x, .align = rt::align::left, .scale = {zoom, zoom}});
}

void ui_gui_largelifebartext::on_room_end() {
    persistent = follows_player(*this);
}

} // namespace nilo
