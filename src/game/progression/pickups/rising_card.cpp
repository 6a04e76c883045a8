/*
 * Moves a pickup's note from frame to frame and draws its contents, either as an icon with a
 * number or as a title. `advance` changes the card's state, while the drawing functions keep none
 * and take place and opacity from their caller.
 */
#include "game/progression/pickups/rising_card.h"

#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"
#include "runtime/world/instance.h"

namespace nilo {
namespace {

constexpr double rise_gain = 0.1;
constexpr double icon_room = 18;
constexpr double icon_top = -37;
constexpr double text_top = -36;

constexpr rt::text_style card_text(rt::font_id font, rt::align align, double opacity) {
    return {.font = font,
            .align = align,
            .colours = rt::sheen(rt::rgb(0x8080FF)),
            .alpha = opacity,
            .outlined = true};
}

} // namespace

// The test comes before the step, so the last step may pass `height`. With the default values the
// card rises for 11 frames, to 16.5, and starts to fade on the 12th.
void rising_card::advance(rt::instance& owner) {
    if (rising()) {
        y_offset += run_speed;
        run_speed += rise_gain;
        ++owner.depth;
    } else {
        y_alpha -= fade;
    }
}

rt::vec2 rising_card::above(rt::vec2 dreamer) const {
    return {dreamer.x, dreamer.y - rt::round(y_offset)};
}

void draw_card_row(rt::canvas& target, rt::vec2 at, rt::sprite_id icon, std::string_view number,
                   double opacity, std::optional<double> half_width) {
    // A number 20 wide gives floor((18 + 20) / 2) = 19: the icon is placed 19 to the left of `at`,
    // and the number ends 19 to the right.
    const double half =
        half_width.value_or(std::floor((icon_room + target.text_width(number, fnt::small_1x)) / 2));
    target.sprite(icon, 0, at + rt::vec2{-half, icon_top}, {.alpha = opacity});
    target.text(at + rt::vec2{half, text_top}, number, card_text(fnt::small_1x, rt::align::right, opacity));
}

void draw_card_title(rt::canvas& target, rt::vec2 at, std::string_view title, double opacity) {
    const double half = std::floor(target.text_width(title, fnt::large_1x) / 2);
    target.text(at + rt::vec2{-half, text_top}, title, card_text(fnt::large_1x, rt::align::left, opacity));
}

} // namespace nilo
