/*
 * Heals in tenths of the maximum: the first step comes on arrival, and a pickup of several heals
 * repeats it on its own timer until both the steps and the card are over.
 */
#include "game/progression/pickups/health_pickups.h"

#include "ids/art_interface.h"
#include "runtime/numbers.h"

namespace nilo {

void health_pickup::on_create() {
    ao_pickup_parent::on_create();
    if (out_of_reach()) start_homing();
}

void health_pickup::on_timer(int fired) {
    // A dropped minor pickup counts toward its fade in this same slot 1, so until collection the
    // firing belongs to the parent.
    if (fired != repeat_timer || !collected) return ao_pickup_parent::on_timer(fired);
    if (!healing_.carry_on(*this, repeat_timer, card)) destroy();
}

bool health_pickup::can_take_effect() const {
    return stats().player_currenthp > 0 && stats().player_currenthp < stats().player_maxhp;
}

void health_pickup::take_effect(pc_all_nilo& /*player*/) {
    // The bonus counts in each step. With a maximum of 50 and no bonus a step heals 5, so a major
    // pickup gives 25.
    healing_ = {health_bar, health_bar.tenth(stats()) + equipment().bonus_cubehp, heals_};
    healing_.step(game());
    if (lingers()) timers.arm(repeat_timer, refill::frames_per_step);
}

void health_pickup::draw_card(rt::canvas& target) const {
    draw_card_row(target, position(), spr::ui_gui_player_health,
                  rt::to_text(std::floor(heals_ * healing_.amount)), card.opacity());
}

void health_pickup::after_card() {
    if (!lingers()) destroy();
}

} // namespace nilo
