/*
 * Flies a shot whose one timer measures first the flight and then the burst. The first touch sets
 * `player_hit_`, which ends the movement and makes later touches do nothing.
 */
#include "game/enemies/zap_shot.h"

#include "game/enemies/steering.h"
#include "game/player/player.h"

namespace nilo {

void zap_shot::set_up() {
    timers.arm(death_timer, rules_.flight_frames);
    sound_off(rules_.sound);
    collide_with<pc_all_nilo>([this](pc_all_nilo& /*player*/) { zap(); });
}

void zap_shot::act() {
    if (!player_hit_) {
        if (rules_.homes) angle = turn_toward(angle, position(), player_position());
        move_to(position() + stride_along(angle, rules_.speed));
    }
    fade_with(death_timer);
}

void zap_shot::zap() {
    if (player_hit_) return;
    player_hit_ = true;
    play(rules_.zap);
    // The shot may already be fading at the end of its flight, so the burst starts opaque again.
    alpha = 1;
    timers.arm(death_timer, zap_frames);
}

void zap_shot::on_death() {
    hp_current = hp_max;
    remove_after(1);
}

} // namespace nilo
