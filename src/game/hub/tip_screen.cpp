/*
 * Draws the current tip as a title above a centred row of key glyphs, or praise once tv_tip has
 * passed the end of the course. The row is measured in full first and then drawn from its left
 * end, since glyph widths vary.
 */
#include "game/hub/tip_screen.h"

#include "game/input/key_glyph.h"
#include "game/presentation/outlined_text.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/fonts.h"

#include <cmath>

namespace nilo {
namespace {

constexpr double title_y = -30;
constexpr double praise_y = -14;
constexpr double keys_y = 9;
constexpr double key_gap = 6;

struct placed_word {
    std::string_view word;
    rt::vec2 at; ///< From the middle of the row's left end.
};
constexpr auto hold_words =
    std::to_array<placed_word>({{"While", {0, -14}}, {"Near", {1, 0}}, {"Hold", {46, -7}}});
constexpr double hold_words_width = 80;

void draw_title(rt::canvas& target, rt::vec2 top_middle, std::string_view title) {
    const rt::vec2 half{std::floor(target.text_width(title, fnt::small_2x) / 2), 0};
    draw_text_outlined(target, top_middle - half, title, palette::dream_blue, 1, {.font = fnt::small_2x});
}

} // namespace

void tip_screen::on_draw(rt::canvas& target) {
    draw_self(target);
    const rt::vec2 centre{x, y + drop_};
    // Must come before the course is indexed, as finish() sets tv_tip to one past the last tip.
    if (tv_tip >= course_.size()) return draw_title(target, centre + rt::vec2{0, praise_y}, "Nice Job!");

    const tip& shown = course_[tv_tip];
    draw_title(target, centre + rt::vec2{shown.title_shift, title_y}, shown.title);
    draw_keys(target, shown, centre + rt::vec2{0, keys_y});
}

void tip_screen::draw_keys(rt::canvas& target, const tip& shown, rt::vec2 centre) const {
    const ui_all_nilo* shell = find_shell(world());
    // Without a shell there is no clock for the glyphs, so the title stands alone.
    if (!shell) return;

    std::vector<key_glyph> glyphs;
    // Starts one gap short because every glyph adds a gap after itself. Glyphs of 20 and 30 give
    // -6 + 26 + 36 = 56, which is 20 + 6 + 30.
    double width = (shown.held_nearby ? hold_words_width : 0) - key_gap;
    for (const std::optional<action>& key : shown.keys) {
        if (!key) continue;
        glyphs.push_back(glyph_of(data().controls, *key));
        width += glyphs.back().width(world().assets()) + key_gap;
    }

    rt::vec2 at = centre - rt::vec2{std::floor(width / 2), 0};
    if (shown.held_nearby) {
        for (const placed_word& each : hold_words)
            draw_text_outlined(target, at + each.at, each.word, palette::dream_blue, 1,
                               {.font = fnt::small_1x});
        at.x += hold_words_width;
    }
    for (const key_glyph& glyph : glyphs) {
        const double own_width = glyph.width(world().assets());
        // The glyph is placed by its middle, while `at` marks its left edge.
        draw_key_glyph(target, glyph, at + rt::vec2{own_width / 2, 0}, shell->prompt_clock());
        at.x += own_width + key_gap;
    }
}

} // namespace nilo
