/*
 * Sets a hint's name, text, key glyph and end in one row. Each part is placed from the measured
 * widths of those before it, so the order of the drawing calls doesn't affect the layout.
 */
#include "game/menu/hint_line.h"

#include "game/menu/menu_context.h"
#include "game/menu/menu_text.h"
#include "game/shell/prompt_glyph.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"

#include <cmath>

namespace nilo {
namespace {

// Each part stands this far right of all that comes before it.
constexpr double name_left = 31, text_left = 40, end_left = 43;
constexpr double text_top = 493, glyph_middle = 498;

struct glyph_layout {
    double centre;
    double end_top;
};

} // namespace

void draw_hint_line(rt::canvas& target, const menu_context& menu, const hint_line& hint) {
    const double name_width = target.text_width(hint.name, fnt::large_1x);
    const double lead = name_width + target.text_width(hint.text, fnt::large_1x);

    const prompt_glyph glyph = menu.glyph(hint.key);
    // Centres the glyph on its own width: one 24 wide has its middle at 40 + 12 = 52 past the
    // lead.
    const glyph_layout picture{text_left + std::floor(glyph.width() / 2), text_top - 1};
    // The first two layouts have fixed centres; the last two share the measured one, whose end
    // text sits a pixel higher.
    const auto layout = glyph.pick<glyph_layout>({{57, text_top}, {75, text_top}, picture, picture});
    glyph.draw(target, {lead + layout.centre, glyph_middle});
    write_large(target, {lead + end_left + glyph.width(), layout.end_top}, hint.end);
    write_large(target, {name_left, text_top}, hint.name);
    write_large(target, {text_left + name_width, text_top}, hint.text);
}

} // namespace nilo
