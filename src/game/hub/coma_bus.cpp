/*
 * Sends a bus down the screen after the player once he has passed it on the ground. `alpha`, the
 * headlights' opacity, paces the approach: it startles him into a hop, then lets the body fade in
 * and the braking start, and at 1 makes the bus lethal and saves the end of the prologue. Until
 * then the bus swerves about his x; afterwards it keeps its line.
 */
#include "game/hub/coma_bus.h"

#include "game/player/hurt.h"
#include "game/player/player.h"
#include "ids/art_bed_lessons.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nilo {
namespace {

constexpr int bus_depth = 450;
constexpr double horn_fade_milliseconds = 1850;
constexpr int widest_swerve = 10;
constexpr double tilt_per_pixel = 0.5;
constexpr double arrival_speed = 6;
constexpr double braking = 0.1;

// The headlights' opacity times the approach.
constexpr double lights_fade = 0.02;
constexpr double startle_alpha = 0.2;
constexpr double body_alpha = 0.6;
constexpr double body_fade = 0.05;

constexpr double hop_speed = 6;
constexpr int first_chapter_after_prologue = 2;

void startle(pc_all_nilo& player) {
    if (!player.jumping) {
        player.particles.burst(player.form.jump_dust);
        player.play_sound(snd::se_all_jumping);
    }
    player.launch(hop_speed);
    player.forced_zero = false;
    player.clear_pushes();
    player.leave_walls();
}

} // namespace

void ao_bed_comabus::on_create() {
    sprite = spr::ao_bed_comabus;
    depth = bus_depth;
    alpha = 0;
    move_speed_ = arrival_speed;
    collide_with<pc_all_nilo>([this](pc_all_nilo& player) {
        // The health test keeps a player already at 0 from being hurt again while the bus touches
        // him.
        if (lethal_ && stats().player_currenthp > 0 && player.jump_speed >= 0)
            hurt_player(player, stats().player_maxhp, hurt_reaction::bounce);
    });
}

void ao_bed_comabus::on_step() {
    pc_all_nilo* player = player_of(world());
    if (!player) return;
    if (!triggered_) {
        if (player->x > x && !player->jumping) set_off();
        return;
    }

    if (!lethal_) swerve_after(*player);
    // Rounded up, so the bus moves by whole pixels and rolls on until the speed is exactly 0: 5.9
    // moves it 6, and 0.1 still moves it 1.
    y += std::ceil(move_speed_);
    if (alpha < 1) {
        approach(*player);
    } else {
        brake();
        // The exchange yields false only in the first frame here, so the progress is saved once.
        if (!std::exchange(lethal_, true)) end_prologue();
    }
    if (jump_) {
        player->run_current = 0;
        player->timers.stop(pc_all_nilo::run_timer);
    }
}

void ao_bed_comabus::set_off() {
    triggered_ = true;
    world().sound().set_gain(play_sound(snd::se_bed_hornhonk), 0, horn_fade_milliseconds);
    play_sound(snd::se_bed_brakes);
}

void ao_bed_comabus::swerve_after(const pc_all_nilo& player) {
    // With a direction of 1 the offset climbs to 10, where 10 < 10 fails and the step only turns
    // round; it then falls to -10. The angle so swings between -5 and 5.
    if (steering_offset_ * move_dir_ < widest_swerve)
        steering_offset_ += move_dir_;
    else
        move_dir_ = -move_dir_;
    angle = tilt_per_pixel * steering_offset_;
    x = player.x + steering_offset_;
}

void ao_bed_comabus::approach(pc_all_nilo& player) {
    const bool body_shown = alpha >= body_alpha; // From the frame after the lights get there.
    alpha += lights_fade;
    // Happens once, about ten frames in at 0.02 a frame; from then on `jump_` makes `on_step` hold
    // his run at 0.
    if (alpha >= startle_alpha && !std::exchange(jump_, true)) startle(player);
    if (!body_shown) return;
    bus_alpha_ = std::min(bus_alpha_ + body_fade, 1.0);
    brake();
}

void ao_bed_comabus::brake() {
    move_speed_ = std::max(move_speed_ - braking, 0.0);
}

void ao_bed_comabus::end_prologue() {
    data().progress.story_unlocked = first_chapter_after_prologue;
    saves().save_player();
}

void ao_bed_comabus::on_draw(rt::canvas& target) {
    if (!triggered_) return;
    target.sprite(sprite, 0, position(), {.angle = angle, .alpha = bus_alpha_});
    target.sprite(spr::ao_bed_comalights, 0, position(), {.angle = angle, .alpha = std::min(alpha, 1.0)});
}

} // namespace nilo
