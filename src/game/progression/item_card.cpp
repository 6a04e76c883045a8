/*
 * Measures and draws an item's card from a single anchor on its top edge. The icon and name are
 * centred on that anchor, and their width sets the width of the box, while the number of rows sets
 * its height. `draw_boxed` paints the box first, then the heading, then the lines through a
 * `card_pen`. Measuring and writing share one font, and must go on doing so for the alignment to
 * hold.
 */
#include "game/progression/item_card.h"

#include "game/presentation/outlined_text.h"
#include "game/progression/item_kinds.h"
#include "game/progression/modifiers.h"
#include "ids/art_menu.h"
#include "ids/fonts.h"

#include <algorithm>
#include <cmath>

namespace nilo {
namespace {

constexpr double icon_room = 27; ///< From the middle of the icon to the name.
constexpr double name_margin = 10, least_margin = 4;
constexpr double icon_y = 19, name_y = 13;
constexpr rt::vec2 primary_offset{4, 38}; ///< From above the icon, on the card's top edge.
constexpr rt::vec2 mark_offset{-2, -2};
constexpr double row_indent = 6, row_height = 15;
constexpr double bare_height = 75; ///< Without styles and modifiers.

double width_of(const rt::canvas& ruler, std::string_view words) {
    return ruler.text_width(words, fnt::small_1x);
}

// Half the span from the icon's middle to the end of the name. A name 73 wide gives (27 + 73) / 2
// = 50, so the icon sits at -50 and the name runs from -23 to 50. Rounding down keeps both offsets
// whole.
double half_width(const rt::canvas& ruler, std::string_view name) {
    return std::floor((icon_room + width_of(ruler, name)) / 2);
}

} // namespace

item_icon item_icon::of(item_kind kind, const item_record& item, const stats_record& stats) {
    return {look_of(kind, stats).icon, item.item_qualitytier, item.item_sortingmark};
}

void item_icon::draw(rt::canvas& target, rt::vec2 centre, double opacity) const {
    // The tier picks the frame of the sprite.
    target.sprite(picture, tier, centre, {.alpha = opacity});
    if (mark == sorting_mark::none) return;
    target.sprite(spr::ao_gui_items_mark, index_of(mark), centre + mark_offset, {.alpha = opacity});
}

item_card item_card::of(item_kind kind, const item_record& item, const stats_record& stats) {
    return {item_icon::of(kind, item, stats), padded_item_name(kind, item, stats), describe_item(kind, item)};
}

rt::rect item_card::area(const rt::canvas& ruler, rt::vec2 top, const card_box& box) const {
    const double reach = half_width(ruler, name);
    // Modifier rows are counted from the tier, not from the written lines. Two styles and three
    // modifiers make five rows and a height of 75 + 5 * 15 = 150.
    const int rows = static_cast<int>(lines.styles.size()) + modifiers_of_tier(icon.tier);
    return {top.x - reach - box.icon_margin, top.y, top.x + reach + name_margin,
            top.y + bare_height + row_height * rows};
}

void item_card::draw_boxed(rt::canvas& target, rt::vec2 top, const card_box& box) const {
    const rt::rect edges = area(target, top, box);
    draw_card_box(target, edges, icon.tier, box);
    draw_heading(target, top, box.opacity);

    const card_pen pen{target, icon.tier, box.opacity};
    // The left edge plus the icon margin is the icon's middle again, so the primary line starts 4
    // to the right of it, whatever margin the box has.
    const rt::vec2 primary_at = rt::vec2{edges.left + box.icon_margin, top.y} + primary_offset;
    const double value_y = pen.write_lines(pen.fitted(primary_at, lines, edges.right - least_margin), lines);
    // The value ends level with the name, in the row below the last modifier. When the written
    // modifiers match the tier's count, that row starts 22 above the bottom edge.
    pen.write_up_to({edges.right - name_margin, value_y}, lines.value);
}

void item_card::draw_found(rt::canvas& target, rt::vec2 spot, double opacity) const {
    // Puts the card's top edge 59 above the spot.
    constexpr rt::vec2 rise{0, -59};
    draw_boxed(target, spot + rise, {.icon_margin = 18, .backing = 0.7, .opacity = opacity});
}

void item_card::draw_heading(rt::canvas& target, rt::vec2 top, double opacity) const {
    const double reach = half_width(target, name);
    icon.draw(target, top + rt::vec2{-reach, icon_y}, opacity);
    card_pen{target, icon.tier, opacity}.write_up_to(top + rt::vec2{reach, name_y}, name);
}

void card_pen::write(rt::vec2 at, std::string_view words) const {
    draw_text_outlined(target, at, words, tier_colour(tier), opacity,
                       {.font = fnt::small_1x, .align = rt::align::left});
}

void card_pen::write_up_to(rt::vec2 top_right, std::string_view words) const {
    // Text is written from its left end, so its own width is taken off to make it end at the given
    // point.
    write(top_right - rt::vec2{width_of(target, words), 0}, words);
}

rt::vec2 card_pen::fitted(rt::vec2 at, const item_lines& lines, double right_limit) const {
    double widest = width_of(target, lines.primary);
    // Styles and modifiers are indented when written, so the indent counts towards their width
    // here too.
    for (const auto* group : {&lines.styles, &lines.modifiers})
        for (const std::string& line : *group) widest = std::max(widest, row_indent + width_of(target, line));
    // With a start of 100, a widest line of 90 and a limit of 180, the text moves to 90. Lines
    // that fit stay where they are.
    return {std::min(at.x, right_limit - widest), at.y};
}

double card_pen::write_lines(rt::vec2 at, const item_lines& lines) const {
    write(at, lines.primary);
    for (const auto* group : {&lines.styles, &lines.modifiers}) {
        for (const std::string& line : *group) {
            // Steps down before writing, which leaves the first row to the primary line. From y =
            // 38, two further lines land at 53 and 68, and 83 is returned.
            at.y += row_height;
            write({at.x + row_indent, at.y}, line);
        }
    }
    return at.y + row_height;
}

void draw_card_box(rt::canvas& target, rt::rect area, int tier, const card_box& box) {
    const rt::vec2 top_left{area.left, area.top}, bottom_right{area.right, area.bottom};
    // The fill fades with the card: a backing of 0.9 at half opacity gives 0.45. The rim takes the
    // card's opacity alone.
    target.rectangle(top_left, bottom_right, {.colours = rt::black, .alpha = box.backing * box.opacity});
    target.rectangle(top_left, bottom_right,
                     {.colours = tier_colour(tier), .alpha = box.opacity, .outline = true});
}

} // namespace nilo
