#pragma once

#include "game/core/vocabulary.h"
#include "game/menu/hint_line.h"
#include "runtime/geometry.h"

// How the item pages say which button does what.
namespace nilo {

struct records;

/// "DREAM BOOTS - STRONGER KICKS (PRESS ", the key, and `end`.
hint_line item_hint(const records& all, item_kind kind, std::string_view end, action key);
hint_line empty_hint(std::string_view name, std::string_view end, action key);

/// Draws an action's glyph within a line of text whose top is at `at.y`; a key's label starts at `at.x`.
/// Returns the x at which the line can go on.
double draw_inline_glyph(rt::canvas& target, const menu_context& menu, action which, rt::vec2 at);

/// Names the key that brings up an item's card or puts it away, in the colour of that card.
struct card_button {
    std::string_view word;
    double word_room; ///< From the start of the word to the glyph.

    double width(const menu_context& menu) const;
    void draw(rt::canvas& target, const menu_context& menu, rt::vec2 top_left, int tier) const;
};

inline constexpr double card_button_height = 28;
inline constexpr card_button show_button{"Show", 42};
inline constexpr card_button hide_button{"Hide", 38};
inline constexpr card_button compare_button{"Compare", 63};

} // namespace nilo
