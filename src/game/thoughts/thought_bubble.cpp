/*
 * Shows a line of text in a bubble above the player and fades it out. show_thought_bubble()
 * creates the bubble and fills in its words; on_end_step() then lowers the alpha and follows the
 * player, and on_draw() builds the bubble from two caps, a stretched middle and two puffs.
 */
#include "game/thoughts/thought_bubble.h"

#include "game/player/player.h"
#include "ids/art_thoughts.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int bubble_depth = 100;
constexpr double fade_rate = 0.02;

constexpr double height_above = 67;
constexpr double cap_overlap = 10; // The part of the text that the caps make room for.
// From the left cap.
constexpr double middle_top = -10;
constexpr double middle_bottom = 19;
constexpr rt::vec2 text_offset{-4, -1};
// From the dreamer.
constexpr rt::vec2 small_puff{21, -27};
constexpr rt::vec2 large_puff{36, -39};

} // namespace

void ao_all_thoughtbubble::on_end_step() {
    const pc_all_nilo* player = player_of(world());
    // Also ends the bubble when there is no player left to follow.
    if (thought_alpha_ <= 0 || !player) return destroy();
    thought_alpha_ -= fade_rate;
    move_to({rt::round(player->x), rt::round(player->y)});
}

void ao_all_thoughtbubble::on_draw(rt::canvas& target) {
    if (thought_alpha_ <= 0) return;
    // Alpha may start above 1, which delays the fade: from 1.5, the bubble stays opaque for 25
    // frames and then fades over 50.
    const rt::sprite_style faded{.alpha = std::min(1.0, thought_alpha_)};
    const double width = target.text_width(thought_text, fnt::small_1x);
    // The middle is as wide as the text less the overlap. A text 60 wide gives a span of 50, with
    // the left cap at x - 30 and the right one at x + 20.
    const double span = width - cap_overlap;
    const rt::vec2 left{x - std::ceil(width / 2), y - height_above};

    target.sprite(spr::ao_all_thoughtbubble_left, 0, left, faded);
    target.sprite_stretched(spr::ao_all_thoughtbubble_middle, 0,
                            rt::rect{0, middle_top, span, middle_bottom}.moved(left), faded);
    target.sprite(spr::ao_all_thoughtbubble_right, 0, left + rt::vec2{span, 0}, faded);
    // Drawn after the caps and the middle, so that they do not cover the words.
    target.text(
        left + text_offset, thought_text,
        {.font = fnt::small_1x, .align = rt::align::left, .colours = rt::black, .alpha = faded.alpha});
    target.sprite(spr::ao_all_thoughtbubble_cloud_a, 0, position() + small_puff, faded);
    target.sprite(spr::ao_all_thoughtbubble_cloud_b, 0, position() + large_puff, faded);
}

void show_thought_bubble(const actor& thinker, std::string words) {
    thinker.world().create<ao_all_thoughtbubble>(thinker.position(), bubble_depth).thought_text =
        std::move(words);
}

} // namespace nilo
