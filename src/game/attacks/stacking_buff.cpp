/*
 * Keeps a buff alive on its stacks: a recast timer adds one, a decay timer takes one away, and
 * each change starts the decay afresh unless the buff is spent. The roaming kind adds a homing
 * flight, moved in the frame phase its subclass picks.
 */
#include "game/attacks/stacking_buff.h"

#include "game/player/player.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {

void stacking_buff::on_create() {
    attached = true;
    buff_duration_ = equipment().concept_supertime;
    restart_decay();
}

void stacking_buff::on_timer(int slot) {
    if (slot != recast_timer && slot != decay_timer) {
        escort::on_timer(slot);
        return;
    }
    const int change = slot == recast_timer ? 1 : -1;
    buff_stacks += change;
    // Tested first, since restarting the decay with no stacks would divide by zero.
    if (!spent()) restart_decay();
    on_stacks_changed(change);
}

void stacking_buff::restart_decay() {
    // A duration of 600 gives 300 frames at two stacks and 200 at three.
    timers.arm(decay_timer, std::max(1, rt::ceil_to_int(static_cast<double>(buff_duration_) / buff_stacks)));
}

void roaming_buff::on_create() {
    stacking_buff::on_create();
    move_dir = roam.move_dir = player_facing(world());
    roam.motion_type = trajectory::homing;
    roam.run_speed = roaming_speed;
    roam.wander_anew(random());
}

void roaming_buff::on_begin_step() {
    if (roams_in() == roaming_phase::begin_step) roam_on();
}

void roaming_buff::on_step() {
    if (roams_in() == roaming_phase::step) roam_on();
}

void roaming_buff::roam_on() {
    if (const pc_all_nilo* player = player_of(world())) roam.step(*this, *player);
}

} // namespace nilo
