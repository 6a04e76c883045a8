#pragma once

#include "game/game.h"
#include "game/input/key_glyph.h"

namespace nilo {

/// The glyph of an action within a line of text, whose layout depends on the glyph's form.
class prompt_glyph {
public:
    template <class T>
    struct forms {
        T small_cap;
        T large_cap;
        T gamepad;
        T touch;
    };

    prompt_glyph(const game& running, action which, double clock)
        : glyph_(glyph_of(running.data.controls, which)), width_(glyph_.width(running.world().assets())),
          touch_(running.data.controls.con_method == control_method::touch), clock_(clock) {}

    double width() const { return width_; }

    /// The one of four layouts that suits this glyph.
    template <class T>
    T pick(const forms<T>& layouts) const {
        if (glyph_.is_key_cap()) return glyph_.is_large_cap() ? layouts.large_cap : layouts.small_cap;
        return touch_ ? layouts.touch : layouts.gamepad;
    }

    void draw(rt::canvas& target, rt::vec2 centre, const glyph_style& style = {}) const {
        draw_key_glyph(target, glyph_, centre, clock_, style);
    }

private:
    key_glyph glyph_;
    double width_;
    bool touch_;
    double clock_;
};

} // namespace nilo
