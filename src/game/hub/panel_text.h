/*
 * Gives the machines' panels their shared inks and a small writer that puts text on a canvas in
 * one font and ink.
 */
#pragma once

#include "game/presentation/palette.h"
#include "runtime/drawing/canvas.h"

namespace nilo {

inline constexpr rt::corner_colours panel_ink = rt::sheen(palette::dream_blue);

/// Like `rt::sheen`, with grey in place of white.
constexpr rt::corner_colours dimmed(rt::colour shade) {
    // Grey takes two of the four corners, so the shade still tints the text.
    constexpr rt::colour grey = rt::rgb(0x808080);
    return {grey, shade, grey, shade};
}
inline constexpr rt::corner_colours dim_panel_ink = dimmed(rt::rgb(0x404080));

/// Writes on a machine in one font and colour.
struct panel_writer {
    // The writer borrows the canvas, so it must not outlive the drawing call that made it.
    rt::canvas& target;
    rt::font_id font;
    rt::corner_colours ink = panel_ink;

    void left(rt::vec2 at, std::string_view text) const { write(at, text, rt::align::left); }
    void centre(rt::vec2 at, std::string_view text) const { write(at, text, rt::align::centre); }
    void right(rt::vec2 at, std::string_view text) const { write(at, text, rt::align::right); }
    void write(rt::vec2 at, std::string_view text, rt::align align) const {
        target.text(at, text, {.font = font, .align = align, .colours = ink});
    }
};

} // namespace nilo
