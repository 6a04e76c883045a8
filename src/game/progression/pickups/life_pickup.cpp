/*
 * Adds a life on arrival, and draws an upright face over the turning trail.
 */
#include "game/progression/pickups/life_pickup.h"

#include "ids/art_interface.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr throw_style life_throw{{-17, 16, -17, 16}, rt::rgb(0x8C7853), rt::rgb(0x3C2A00)};
constexpr int most_lives = 9;
constexpr double card_half_width = 11;

} // namespace

life_pickup::life_pickup(const pickup_row& row) : thrown_pickup(row, life_throw) {}

void life_pickup::on_create() {
    thrown_pickup::on_create();
    if (out_of_reach()) start_homing();
}

void life_pickup::on_draw(rt::canvas& target) {
    // Drawn even after collection, when the picture itself is left out.
    draw_trail(target);
    // Only the trail turns: the face stays upright.
    if (!collected) target.sprite(sprite, image_index, position(), {.alpha = alpha});
}

void life_pickup::take_effect(pc_all_nilo& /*player*/) {
    // At nine lives the sum of ten is cut back to nine, yet the sound still plays.
    stats().player_lives = std::min(stats().player_lives + 1, most_lives);
    play_sound(snd::se_all_life);
}

void life_pickup::draw_card(rt::canvas& target) const {
    draw_card_row(target, position(), spr::ui_gui_player_coins, "1", card.opacity(), card_half_width);
}

} // namespace nilo
