#pragma once

#include "game/core/buttons.h"
#include "game/input/key_glyph.h"

#include <span>

namespace rt {
class canvas;
}

namespace nilo {

/// A key cap or a pad button's picture, at a fixed place of a start-up screen.
struct key_hint {
    /// A cap that stands for every key.
    static constexpr int any_key = -1;

    int code; ///< A key's, or a standard pad button's.
    rt::vec2 at;
};

/// How the start-up screens show their buttons just now.
struct hint_context {
    control_method method;
    double clock; ///< The frame of the caps' animation.

    bool keyboard() const { return method == control_method::keyboard; }
    /// Pictures that leave room for hints have one frame for keys and one for buttons.
    int picture_frame() const { return keyboard() ? 0 : 1; }
};

void draw_hints(rt::canvas& target, std::span<const key_hint> hints, double clock,
                const glyph_style& style = {});

/// Whichever of the two suits the control method; touch shows the pad's.
inline void draw_hints(rt::canvas& target, const hint_context& now, std::span<const key_hint> keys,
                       std::span<const key_hint> buttons, const glyph_style& style = {}) {
    draw_hints(target, now.keyboard() ? keys : buttons, now.clock, style);
}

} // namespace nilo
