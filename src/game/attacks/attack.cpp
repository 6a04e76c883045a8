/*
 * Keeps the state behind a blow: a damage range that gives one draw at a time, a list of the
 * enemies already hit, and timers that renew hits, fade the attack out and pay for kills. The
 * range has to be set before a renewal, which clears the list and draws from it again.
 */
#include "game/attacks/attack.h"

#include "game/attacks/concept_growth.h"
#include "game/player/player.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int least_melee_flinch = 30;

} // namespace

int player_facing(const rt::world& world) {
    const pc_all_nilo* player = player_of(world);
    return player ? player->anim_dir : 1;
}

bool attack::register_hit(rt::instance_id victim) {
    if (has_hit(victim)) return false;
    hit_array_.push_back(victim);
    return true;
}

bool attack::has_hit(rt::instance_id victim) const {
    return std::find(hit_array_.begin(), hit_array_.end(), victim) != hit_array_.end();
}

void attack::on_timer(int slot) {
    if (slot == kill_credit_timer) {
        timers.stop(kill_credit_timer); // Paid now, so not again should the credit end the attack.
        on_kill_credit();
    } else if (slot == fade_timer_) {
        // Tested before `rehit_timer`, so a fade armed on that same slot would stop the hits from
        // renewing.
        fade();
    } else if (slot == rehit_timer && hit_period_ > 0) {
        renew_hits();
        hit_every(hit_period_);
    }
}

void attack::on_clean_up() {
    // A reboot throws away the run's unsaved progress, so nothing is paid then.
    if (timers.running(kill_credit_timer) && !common().game_reboot) on_kill_credit();
}

void attack::on_kill_credit() {
    if (family_) credit_concept(game(), *family_);
}

void attack::join_concept(concept_kind family, const damage_rule& rule) {
    family_ = family;
    ele_affinity = element_of(family);
    set_damage(range_of(rule, data(), level_of(family)));
}

void attack::make_melee() {
    flinch_time = least_melee_flinch + equipment().concept_meleeflinch;
}

void attack::make_charged() {
    knockback = true;
    steal_as_charged();
}

void attack::steal_as_charged() {
    charge_steal = equipment().concept_stealpercent;
    charge_type = equipment().concept_stealtype;
}

void attack::set_damage(damage_range range) {
    range_ = range;
    redraw_damage();
}

void attack::redraw_damage() {
    // Drawn once per renewal and not per enemy: all that are hit before the next draw face the
    // same number.
    base_damage = random().real(range_.minimum, range_.maximum);
}

void attack::renew_hits() {
    forget_hits();
    redraw_damage();
}

void attack::hit_every(int frames) {
    hit_period_ = frames;
    timers.arm(rehit_timer, frames);
}

void attack::fade_after(int slot, int frames, double step) {
    fade_timer_ = slot;
    fade_step_ = step;
    timers.arm(slot, frames);
}

// Runs once a frame after the first delay: at a step of 0.04, full alpha takes about 25 calls to
// run out, and only a later call ends the attack or waits.
void attack::fade() {
    if (alpha > 0) {
        alpha -= fade_step_;
        timers.arm(fade_timer_, 1);
    } else if (fade_waits()) {
        timers.arm(fade_timer_, 1);
    } else {
        destroy();
    }
}

} // namespace nilo
