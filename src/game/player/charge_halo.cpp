/*
 * Builds up the shared charge counter while the attack button is up and derives the hum and the
 * halo from it. update() adds the step first and then calls turn(), which works out frame,
 * brightness, angle and size for draw(). discharge() empties the counter, and a later update()
 * without the button starts it again if the level allows.
 */
#include "game/player/charge_halo.h"

#include "game/game.h"
#include "ids/art_player.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/frame_rate.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int first_charging_level = 2;
constexpr int hum_priority = 99;

constexpr double frames_per_tier = 2;
constexpr double pulse_speed = 1.0 / 12;
constexpr double alpha_per_charge = 0.05;
constexpr double top_alpha = 0.7;
constexpr double spin = 6;

/// The hum swells so that it is loudest just as the charge is full.
void start_hum(game& host, double charge, double full) {
    rt::mixer& sound = host.world().sound();
    const double volume = host.data.volume.vol_se;
    // At charge 5 of 20 and a step of 0.5, 30 frames are left.
    const double frames_left = (full - charge) / host.data.equipment.bonus_chargespeed;
    const rt::voice_id hum =
        sound.play(snd::se_all_charging, {.gain = volume * charge / full, .priority = hum_priority});
    sound.set_gain(hum, volume, frames_left * 1000 / rt::frames_per_second);
}

} // namespace

void charge_halo::update(game& host, bool attack_held) {
    rt::mixer& sound = host.world().sound();
    const int level = host.data.concepts.active_level;
    if (attack_held || level < first_charging_level) {
        sound.stop(snd::se_all_charging);
        return;
    }

    const double full = level >= top_concept_level ? special_attack_at : charged_attack_at;
    double& charge = host.data.common.charge_counter;
    // The test keeps a charge of 40 from being cut to 20 when the active level drops.
    if (charge <= full) charge = std::min(full, charge + host.data.equipment.bonus_chargespeed);
    if (charge < full && !sound.is_playing(snd::se_all_charging)) start_hum(host, charge, full);
    turn(charge);
}

void charge_halo::turn(double charge) {
    // A charge of 25 is in tier 1, so the frame runs from 2 up toward 4 in steps of 1/12 and
    // wraps.
    index_ = frames_per_tier * std::floor(charge / charged_attack_at) +
             rt::mod(index_ + pulse_speed, frames_per_tier);
    alpha_ = std::min(top_alpha, alpha_per_charge * charge);
    angle_ = rt::mod(angle_ + spin, rt::full_turn);
    // The halo shrinks from full size toward nothing in each pulse, then jumps back.
    scale_ = (frames_per_tier - rt::mod(index_, frames_per_tier)) / frames_per_tier;
}

void charge_halo::discharge(game& host) {
    host.data.common.charge_counter = 0;
    alpha_ = 0;
}

void charge_halo::draw(rt::canvas& target, rt::vec2 at) const {
    target.sprite(spr::ao_all_charging, index_, at,
                  {.scale = {scale_, scale_}, .angle = angle_, .alpha = alpha_});
}

} // namespace nilo
