#pragma once

#include "game/presentation/palette.h"
#include "runtime/drawing/canvas.h"

namespace nilo {

/// The game's look for text: a dark rim, and a sheen from white to `shade`.
/// The font and alignment are the canvas's, unless `style` has its own.
inline void draw_text_outlined(rt::canvas& target, rt::vec2 at, std::string_view text,
                               rt::colour shade = palette::dream_blue, double alpha = 1,
                               rt::text_style style = {}) {
    style.colours = rt::sheen(shade);
    style.alpha = alpha;
    style.outlined = true;
    target.text(at, text, style);
}

} // namespace nilo
