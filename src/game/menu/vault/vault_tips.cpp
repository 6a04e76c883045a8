/*
 * Writes a heading and a fixed table of tips, one below the other, with an optional mark before
 * the words and an optional key after them. A tip's place in the table alone sets its height, so a
 * new entry pushes the later ones down.
 */
#include "game/menu/vault/vault_tips.h"

#include "game/menu/menu_context.h"
#include "game/menu/menu_text.h"
#include "game/menu/vault/item_prompts.h"
#include "ids/art_menu.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

struct tip_line {
    double x;
    std::string_view words;
    sorting_mark mark = sorting_mark::none; ///< Before the words.
    std::optional<action> key{};            ///< After them.
};

// Lines at 401 leave room for a mark on their left, and those at 374 carry on the sentence above
// them.
constexpr std::array<tip_line, 8> tips{{
    {.x = 352, .words = "+ Mark your items with", .key = action::thoughtcast},
    {401, "is the Favorite Mark,", sorting_mark::favourite},
    {401, "is the Fusion Mark, and", sorting_mark::fusion},
    {401, "is the Salvage Mark.", sorting_mark::salvage},
    {.x = 352, .words = "+ Equip, Fuse, and Sell with", .key = action::selectjump},
    {352, "+ Fusing items with 3 matching modifiers"},
    {374, "guarantees keeping that modifier"},
    {374, "and it rolling a high potency."},
}};

constexpr rt::vec2 title_at{403, 190};
// The eight lines run from y 229 to 229 + 7 * 25 = 404.
constexpr double first_line_y = 229, line_pitch = 25;
constexpr rt::vec2 mark_offset{-6, 13};
constexpr double key_gap = 13;

void write(rt::canvas& target, rt::vec2 at, std::string_view words, rt::font_id font) {
    target.text(at, words, {.font = font, .align = rt::align::left, .colours = rt::sheen(ink::body)});
}

} // namespace

void draw_vault_tips(rt::canvas& target, const menu_context& menu) {
    write(target, title_at, "TIPS AND TRICKS", fnt::large_1x);
    double y = first_line_y;
    for (const tip_line& line : tips) {
        const rt::vec2 at{line.x, y};
        write(target, at, line.words, fnt::small_1x);
        // Drawn for every line, with frame none where no mark is given. The sprite's frames must
        // follow the enum's order.
        target.sprite(spr::ao_gui_items_mark, index_of(line.mark), at + mark_offset);
        // The width is measured in the font the words were written in; with another one the key
        // would miss their end.
        if (line.key)
            draw_inline_glyph(target, menu, *line.key,
                              at + rt::vec2{target.text_width(line.words, fnt::small_1x) + key_gap, 0});
        y += line_pitch;
    }
}

} // namespace nilo
