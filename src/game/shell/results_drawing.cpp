/*
 * Draws the results page from `shown_`, the partly counted report, so the figures, grades and
 * score climb as the count goes on. The title and the portrait depend on the whole result and stay
 * undecided until the count is complete.
 */
#include "game/shell/results_screen.h"

#include "game/presentation/outlined_text.h"
#include "game/shell/grade_portrait.h"
#include "game/shell/prompt_glyph.h"
#include "ids/art_interface.h"
#include "ids/fonts.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr rt::vec2 page_at{20, 40};
constexpr by_enum<category, double> row_tops{{180, 209, 286, 315, 392, 421}};
constexpr double figures_right = 326, grades_right = 414;

constexpr rt::vec2 confidence_at{37, 58}, drop_rate_at{611, 104}, title_at{649, 153}, portrait_at{625, 196};
constexpr rt::sprite_style portrait_style{.scale = {-3, 3}};
constexpr int undecided_portrait = 6;
/// What the score adds its percent to.
constexpr int usual_drop_rate = 100;

constexpr rt::text_style figure_style{
    .font = fnt::large_1x, .align = rt::align::right, .colours = palette::dream_blue, .outlined = true};

std::string figure_text(category which, double figure) {
    // A figure of 125 reads as 2'5, as the remainder is not padded to two digits.
    if (which == category::time)
        return rt::to_text(rt::div(figure, 60)) + "'" + rt::to_text(rt::mod(figure, 60));
    if (which == category::mission) return rt::to_text(figure) + "%";
    // Drops the fraction that a total may have.
    return rt::to_text(std::floor(figure));
}

void draw_continue_prompt(rt::canvas& target, const prompt_glyph& glyph) {
    constexpr std::string_view words = "-Continue";
    constexpr double middle = 341, gap = 2, glyph_y = 487, text_y = 480;
    struct places {
        double glyph_x, text_x;
    };

    const double text_width = target.text_width(words, fnt::large_1x);
    const double half = (gap + glyph.width() + text_width) / 2;
    // Only the gamepad form is centred by measuring, and the others have fixed places. With a
    // glyph 20 wide and words 96 wide, half is (2 + 20 + 96) / 2 = 59. The glyph is centred at 341
    // - 59 + 10 = 292 and covers 282 to 302, and the words run from 304 to 400, which leaves the
    // gap of 2.
    const places at =
        glyph.pick<places>({.small_cap = {297, 318},
                            .large_cap = {298, 336},
                            .gamepad = {middle - std::floor(half) + std::floor(glyph.width() / 2),
                                        middle + std::ceil(half) - text_width},
                            .touch = {298, 336}});
    glyph.draw(target, {at.glyph_x, glyph_y});
    draw_text_outlined(target, {at.text_x, text_y}, words, palette::dream_blue, 1,
                       {.font = fnt::large_1x, .align = rt::align::left});
}

} // namespace

void results_screen::draw(rt::canvas& target, double prompt_clock) const {
    target.sprite(spr::ao_gui_score, 0, page_at);
    draw_table(target);
    draw_verdict(target);
    draw_continue_prompt(target, {game_, action::pausemenu, prompt_clock});
}

void results_screen::draw_table(rt::canvas& target) const {
    for (const category each : every<category>) {
        target.text({figures_right, row_tops[each]}, figure_text(each, shown_.figure[each]), figure_style);
        target.text({grades_right, row_tops[each]}, rt::to_text(shown_.grade[each]), figure_style);
    }
}

void results_screen::draw_verdict(rt::canvas& target) const {
    const stats_record& stats = game_.data.stats;
    const int score = shown_.score();
    // A score of 35 reads as 135%.
    target.text(drop_rate_at, rt::to_text(usual_drop_rate + score) + "%.", figure_style);
    draw_text_outlined(target, title_at, complete_ ? name_of(stats.player_title) : "???", palette::dream_blue,
                       1, figure_style);
    draw_text_outlined(target, confidence_at, "SELF-CONFIDENCE: " + rt::to_text(score) + "%",
                       palette::dream_blue, 1, {.font = fnt::large_2x, .align = rt::align::left});

    // The stored grade is used only once the count is complete, as it would give the result away
    // before the figures get there.
    draw_grade_portrait(target, stats, complete_ ? stats.player_grade : undecided_portrait, portrait_at,
                        portrait_style);
}

} // namespace nilo
