/*
 * Draws the hold bar and the key hint above a thing, both placed from the middle of its top edge
 * and neither keeping any state.
 */
#include "game/npcs/prompt.h"

#include "game/input/key_glyph.h"
#include "game/presentation/palette.h"
#include "game/run/run_shell.h"
#include "runtime/drawing/canvas.h"

#include <cmath>

namespace nilo {

void draw_prompt_bar(rt::canvas& target, rt::vec2 top, int frames_left) {
    constexpr rt::vec2 rim{1, 1};
    constexpr rt::vec2 well_from{-15, 1 - prompt_bar_rise}, well_to{15, 5 - prompt_bar_rise};
    constexpr double pixels_per_frame = (well_to.x - well_from.x) / interaction_state::hold_frames;
    // Expects frames_left to lie between 0 and hold_frames. Were hold_frames 60, a frame would be
    // worth half a pixel: 7 left gives 3.5, rounded down to a gap of 3 in the 30-pixel well.
    const rt::vec2 missing{std::floor(pixels_per_frame * frames_left), 0};
    target.rectangle(top + well_from - rim, top + well_to + rim, {.colours = palette::night_blue});
    target.rectangle(top + well_from, top + well_to, {.colours = rt::black});
    target.rectangle(top + well_from, top + well_to - missing, {.colours = rt::sheen(palette::dream_blue)});
}

void draw_prompt_key(rt::canvas& target, const game& running, rt::vec2 top, action key, double alpha) {
    constexpr rt::vec2 above{0, -24};
    draw_key_glyph(target, glyph_of(running.data.controls, key), top + above,
                   run_shell_of(running.world()).prompt_clock(), {.alpha = alpha});
}

} // namespace nilo
