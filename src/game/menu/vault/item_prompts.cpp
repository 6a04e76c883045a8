/*
 * Builds the hint lines for items and draws key glyphs within text and on the card buttons. A
 * glyph's room depends on the kind of key being shown, so span_of is the one source of its
 * measures, for drawing and for widths alike.
 */
#include "game/menu/vault/item_prompts.h"

#include "game/menu/menu_context.h"
#include "game/progression/item_card.h"
#include "game/progression/item_kinds.h"
#include "game/shell/prompt_glyph.h"

#include <cmath>

namespace nilo {
namespace {

constexpr double glyph_sink = 3; ///< From the top of a line to the middle of its glyph.
constexpr rt::vec2 word_offset{10, 9};

/// Measured from where a key's label would start.
struct glyph_span {
    double centre;
    double end;
};

glyph_span span_of(const prompt_glyph& glyph) {
    // The gamepad's span follows the glyph's own width: at 21 wide, the centre is 10 - 6 = 4 and
    // the end 17.
    return glyph.pick<glyph_span>({.small_cap = {12, 33},
                                   .large_cap = {30, 68},
                                   .gamepad = {std::floor(glyph.width() / 2) - 6, glyph.width() - 4},
                                   .touch = {5, 18}});
}

hint_line prompt(std::string name, std::string_view about, std::string_view end, action key) {
    // The text is split where the key goes: the first part ends in "(PRESS " and `end` has to
    // bring the closing bracket.
    return {std::move(name), "- " + std::string(about) + " (PRESS ", std::string(end), key};
}

} // namespace

hint_line item_hint(const records& all, item_kind kind, std::string_view end, action key) {
    return prompt(item_title(kind, all), look_of(kind, all.stats).tagline, end, key);
}

hint_line empty_hint(std::string_view name, std::string_view end, action key) {
    return prompt(std::string(name), "EMPTY", end, key);
}

double draw_inline_glyph(rt::canvas& target, const menu_context& menu, action which, rt::vec2 at) {
    const prompt_glyph glyph = menu.glyph(which);
    const glyph_span span = span_of(glyph);
    glyph.draw(target, at + rt::vec2{span.centre, glyph_sink});
    return at.x + span.end;
}

double card_button::width(const menu_context& menu) const {
    // Has to add up the same steps as draw() takes, or the box would not fit its glyph. "Show"
    // with a small cap is 10 + 42 + 33 = 85 wide.
    return word_offset.x + word_room + span_of(menu.glyph(action::conceptpower)).end;
}

void card_button::draw(rt::canvas& target, const menu_context& menu, rt::vec2 top_left, int tier) const {
    const rt::vec2 word_at = top_left + word_offset;
    draw_card_box(target, {top_left.x, top_left.y, top_left.x + width(menu), top_left.y + card_button_height},
                  tier);
    card_pen{target, tier}.write(word_at, word);
    draw_inline_glyph(target, menu, action::conceptpower, word_at + rt::vec2{word_room, 0});
}

} // namespace nilo
