#pragma once

#include "game/core/buttons.h"
#include "runtime/drawing/colour.h"
#include "runtime/files/ids.h"
#include "runtime/geometry.h"

#include <string>

namespace rt {
class canvas;
class catalogue;
} // namespace rt

namespace nilo {

struct controls_record;

/// The one way in which the game shows a button to press: a key cap with a label, or a button's picture.
struct key_glyph {
    rt::sprite_id picture;
    std::string label; ///< Empty unless the picture is a key cap.

    bool is_key_cap() const { return !label.empty(); }
    /// Labels of more than three characters need the large cap.
    bool is_large_cap() const;
    double width(const rt::catalogue& assets) const;
};

/// What presses an action under the control method in use.
key_glyph glyph_of(const controls_record& controls, action which);
key_glyph glyph_of_key(int code);
key_glyph glyph_of_pad_button(int code);

/// How far a cap's label has sunk at a frame of the cap's animation.
double label_bob(double frame);

struct glyph_style {
    double scale = 1;
    double alpha = 1;
    rt::colour ink = rt::rgb(0x808080); ///< Of a cap's label.
    /// The label keeps to its right edge, unless that would push it off the cap.
    bool label_right = false;
};

/// Centred on `anchor`. `frame` is the animation counter of the interface in front.
void draw_key_glyph(rt::canvas& target, const key_glyph& glyph, rt::vec2 anchor, double frame,
                    const glyph_style& style = {});

} // namespace nilo
