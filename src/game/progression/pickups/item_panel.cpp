/*
 * Prepares an item's texts, icon and tier once, then lays them out around an anchor point as a
 * framed panel. The width follows from the name and the height from the number of style and
 * modifier lines, so the backing is measured before anything is drawn on it. Drawing changes
 * nothing in the panel, and the caller's opacity scales every part.
 */
#include "game/progression/pickups/item_panel.h"

#include "game/progression/item_kinds.h"
#include "ids/fonts.h"
#include "runtime/canvas.h"

#include <cmath>

namespace nilo {
namespace {

// Across from the left or right end of the name's row, and down from the panel's anchor.
constexpr double icon_room = 27;
constexpr rt::rect bare_box{-18, -59, 10, 16};
constexpr double icon_y = -40;
constexpr double name_y = -46;
constexpr rt::vec2 primary_at{4, -21};
constexpr rt::vec2 first_row_at{10, -6};
constexpr double row_height = 15;
constexpr double backing_opacity = 0.7;

} // namespace

item_panel item_panel::of(item_kind kind, const item_record& item, const stats_record& stats) {
    return {padded_item_name(kind, item, stats), describe_item(kind, item), look_of(kind, stats).icon,
            item.item_qualitytier};
}

void item_panel::draw(rt::canvas& target, rt::vec2 at, double opacity) const {
    const rt::colour colour = tier_colour(tier);
    // Floored to a whole number: a name 100 wide gives floor(127 / 2) = 63 on either side of the
    // anchor.
    const double half_width = std::floor((icon_room + target.text_width(name, fnt::small_1x)) / 2);
    const rt::vec2 left{at.x - half_width, at.y};
    const rt::vec2 right{at.x + half_width, at.y};

    // Two styles and three modifiers add 75, so the bottom edge lies 16 + 75 = 91 below the
    // anchor.
    const double rows_height = row_height * static_cast<double>(lines.styles.size() + lines.modifiers.size());
    const rt::vec2 top_left = left + rt::vec2{bare_box.left, bare_box.top};
    const rt::vec2 bottom_right = right + rt::vec2{bare_box.right, bare_box.bottom + rows_height};
    target.rectangle(top_left, bottom_right, {.colours = rt::black, .alpha = backing_opacity * opacity});
    target.rectangle(top_left, bottom_right, {.colours = colour, .alpha = opacity, .outline = true});
    target.sprite(icon, tier, left + rt::vec2{0, icon_y}, {.alpha = opacity});

    const auto write = [&](rt::vec2 place, std::string_view text, rt::align align) {
        target.text(place, text,
                    {.font = fnt::small_1x,
                     .align = align,
                     .colours = rt::sheen(colour),
                     .alpha = opacity,
                     .outlined = true});
    };
    write(right + rt::vec2{0, name_y}, name, rt::align::right);
    write(left + primary_at, lines.primary, rt::align::left);
    rt::vec2 row = left + first_row_at;
    for (const auto* group : {&lines.styles, &lines.modifiers}) {
        for (const std::string& line : *group) {
            write(row, line, rt::align::left);
            row.y += row_height;
        }
    }
    // The row has moved past the last line by now, so the value lands beneath it; after five lines
    // that is -6 + 75 = 69 below the anchor.
    write({right.x, row.y}, lines.value, rt::align::right);
}

} // namespace nilo
