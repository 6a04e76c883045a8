/*
 * Turns an action, a key code or a pad code into a glyph and draws it. For a key, the label's
 * length settles both the picture and the edges the text is set against. A pad button leaves the
 * label empty, which makes the drawing stop after the picture. Picture and label share one frame
 * counter, so the text sinks along with the cap's animation.
 */
#include "game/input/key_glyph.h"

#include "game/core/action_table.h"
#include "game/core/settings_records.h"
#include "game/input/key_labels.h"
#include "ids/art_interface.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/files/assets.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr std::size_t small_cap_letters = 3;

/// Where a label begins or, if it is set to the right, ends; from the middle of its cap.
struct label_edges {
    double left, right;
};
constexpr label_edges small_cap_label{-12, -3}, large_cap_label{-30, 10};
constexpr double label_top = -12;
constexpr std::array<double, 4> bobs{0, 2, 4, 2};

} // namespace

bool key_glyph::is_large_cap() const {
    return label.size() > small_cap_letters;
}

double key_glyph::width(const rt::catalogue& assets) const {
    const rt::sprite_asset* art = assets.find(picture);
    // Unscaled. A picture that is not in the catalogue counts as 0 wide.
    return art ? art->box.width() : 0;
}

key_glyph glyph_of(const controls_record& controls, action which) {
    switch (controls.con_method) {
    case control_method::keyboard: return glyph_of_key(controls.con_kb[which]);
    case control_method::gamepad: return glyph_of_pad_button(controls.con_gp[which]);
    case control_method::touch: break;
    }
    // Touch has no binding to look up, so the action's default pad button is shown.
    return glyph_of_pad_button(row_of(which).default_pad);
}

key_glyph glyph_of_key(int code) {
    key_glyph glyph{.label = check_keyboard(code)};
    // Must follow the label: a key without one reads "error", five characters, and so gets the
    // large cap.
    glyph.picture = glyph.is_large_cap() ? spr::ao_gui_controls_large : spr::ao_gui_controls_small;
    return glyph;
}

key_glyph glyph_of_pad_button(int code) {
    return {.picture = check_gamepad(code)};
}

double label_bob(double frame) {
    // Frame 6.7 floors to 6, and 6 % 4 = 2 picks the third entry, 4 pixels down.
    return bobs[static_cast<std::size_t>(rt::floor_to_int(frame)) % bobs.size()];
}

void draw_key_glyph(rt::canvas& target, const key_glyph& glyph, rt::vec2 anchor, double frame,
                    const glyph_style& style) {
    const rt::vec2 scale{style.scale, style.scale};
    target.sprite(glyph.picture, frame, anchor, {.scale = scale, .alpha = style.alpha});
    if (!glyph.is_key_cap()) return;

    const label_edges edges = glyph.is_large_cap() ? large_cap_label : small_cap_label;
    rt::vec2 offset{edges.left, label_top + label_bob(frame)};
    // On a large cap, a label 30 wide starts at 10 - 30 = -20; one 50 wide would start at -40 and
    // is held at -30.
    if (style.label_right)
        offset.x = std::max(edges.left, edges.right - target.text_width(glyph.label, fnt::small_1x));
    target.text(anchor + offset * style.scale, glyph.label,
                {.font = fnt::small_1x,
                 .align = rt::align::left,
                 .colours = style.ink,
                 .alpha = style.alpha,
                 .scale = scale});
}

} // namespace nilo
