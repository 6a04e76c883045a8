/*
 * Turns the steering state into motion, one frame at a time. Sideways motion runs from
 * `run_timer`, which `move_sideways` arms again until the dreamer comes to rest; vertical motion
 * runs from the step event. The two meet in the jump state: a negative `jump_speed` means rising,
 * which changes how a sideways step treats obstacles and whether ground counts as a landing. Each
 * half also refreshes the pose's animation.
 */
#include "game/player/movement.h"

#include "game/player/player.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

using enum pc_all_nilo::slot;

constexpr double acceleration = 0.3;
constexpr double pushed_acceleration = 0.1;
constexpr double braking = 1;
constexpr double dash_acceleration = 1;
constexpr double dash_speed = 2 * pc_all_nilo::run_base;

constexpr double gravity = 0.3;
constexpr double terminal_speed = 40;
constexpr double slide_speed = 1;
constexpr double slide_friction = 0.2;
constexpr int wall_grace_frames = 10;

// Works on the speed measured toward `side`, so one rule serves both directions. Pressing right at
// -3 gives a forward speed of -3, and braking brings it to -2. The checks run from weakest to
// strongest: a push slows the response to 0.1, but speed above `run_speed` is shed at the braking
// rate even then.
void steer(pc_all_nilo& player, int side) {
    player.wall_detected(-side) = false;
    const double forward = player.run_current * side;
    double rate = forward < 0 ? braking : acceleration;
    if (player.pushed()) rate = pushed_acceleration;
    if (forward > player.run_speed) rate = braking;
    player.run_current = side * rt::approach(forward, player.run_speed, rate);
}

void drive_dash(pc_all_nilo& player) {
    if (player.on_wall()) {
        finish_dash(player);
        player.run_current = 0;
    } else if (const double forward = player.run_current * player.anim_dir; forward < dash_speed) {
        player.run_current = player.anim_dir * rt::approach(forward, dash_speed, dash_acceleration);
    }
}

/// False once the dreamer has come to rest.
bool change_speed(pc_all_nilo& player) {
    if (player.dashing) {
        drive_dash(player);
    } else if (player.act_moveright || player.act_moveleft) {
        // With both directions held, right wins, as it does in `update_facing`, where side 1 is
        // handled last.
        steer(player, player.act_moveright ? 1 : -1);
    } else if (!player.pushed()) {
        player.run_current = rt::approach(player.run_current, 0, braking);
        return player.run_current != 0;
    }
    return true;
}

void take_step(pc_all_nilo& player) {
    const int side = rt::sign(player.run_current);
    if (side == 0) return;

    tile_body& body = player.body;
    const bool rising = player.jump_speed < 0;
    const step_outcome met =
        body.walk_step(player.run_current, {.grounded = !player.jumping, .climbs = !rising});
    if (met != step_outcome::free && !rising && player.timers.idle(push_timer)) player.forced(side) = false;

    const bool grips = met == step_outcome::wall && player.act_move(side) && player.in_free_air() &&
                       body.check_wall(body.beside(tile_body::stride(player.run_current)));
    // Written on every step, so the mark goes as soon as the dreamer stops pressing into a wall in
    // the air. While it lasts, the grace timer starts over and the air actions come back each
    // frame.
    player.wall_detected(side) = grips;
    if (grips) {
        player.timers.arm(wall_grace_timer, wall_grace_frames);
        player.airtime_reset();
    }
}

void update_facing(pc_all_nilo& player) {
    for (const int side : {-1, 1}) {
        if (!player.wall_detected(side)) {
            if (player.act_move(side)) player.face(side);
        } else if (player.in_free_air()) {
            // Clinging to a wall in the air turns the dreamer away from it, which the dust in
            // `player_particles::trail` relies on.
            player.face(-side);
        } else {
            player.anim_dir = side;
        }
    }
}

void accelerate_fall(pc_all_nilo& player) {
    if (player.jump_speed < terminal_speed) player.jump_speed += gravity;
}

bool touches_down(const pc_all_nilo& player) {
    return player.body.on_ground() && player.jump_speed >= 0;
}

void fly(pc_all_nilo& player) {
    const tile_body& body = player.body;
    const int pixels = rt::round_to_int(player.jump_speed);
    // Moves one pixel at a time and tests before each, so that even a fall of 40 pixels a frame
    // stops at the first floor it meets.
    for (int left = std::abs(pixels); left > 0; --left) {
        if (body.check_above(body.top_bb) || touches_down(player)) break;
        player.y += rt::sign(pixels);
    }
    if (body.check_above(body.top_bb)) {
        player.jump_speed = 0;
        player.y += 1;
    }

    // While `forced_zero` is set, neither gravity nor wall friction touches the speed.
    if (player.forced_zero) return;
    if (player.on_wall() && player.jump_speed >= 0)
        player.jump_speed = rt::approach(player.jump_speed, slide_speed, slide_friction);
    else
        accelerate_fall(player);
}

// Runs in every frame on the ground, not only the first, so a `run_speed` raised by a dash or a
// launch lasts only until the feet are down.
void land(pc_all_nilo& player) {
    player.airtime_reset();
    player.jumping = false;
    player.jump_speed = 0;
    if (player.timers.idle(push_timer)) player.clear_pushes();
    player.run_speed = player.run_base;
    player.pose.anim = move_animation(player);
}

void stay_airborne(pc_all_nilo& player) {
    player.flight = player.jump_speed < 0;
    player.jumping = true;
    player.pose.anim = move_animation(player);
}

/// A defeated dreamer hops and drops out of the dream, through whatever is in the way.
void fall_away(pc_all_nilo& player) {
    player.y += rt::round(player.jump_speed);
    accelerate_fall(player);
    stay_airborne(player);
}

} // namespace

// While the controls are taken away, only the timer is kept going, so the speed survives and the
// run resumes afterwards. At rest the timer is left to lapse, and something else must call
// `keep_running` to start again.
void move_sideways(pc_all_nilo& player) {
    if (player.held_still()) return player.keep_running();
    if (!change_speed(player)) return;

    player.keep_running();
    take_step(player);
    if (!player.pushed()) update_facing(player);
    if (player.body.on_ground()) player.pose.anim = move_animation(player);
}

void move_vertically(pc_all_nilo& player) {
    const common_record& common = player.common();
    if (common.dialog_active || common.player_paused) return;

    if (!common.transition_active) {
        if (!touches_down(player)) fly(player);
        // Tested again after `fly`, so a fall that reaches the ground lands in the same frame.
        touches_down(player) ? land(player) : stay_airborne(player);
    } else if (player.stats().player_currenthp <= 0) {
        fall_away(player);
    }
    const player_pose& pose = player.pose;
    player.pose.arm_offset = arm_offset_of(pose.anim, pose.atk, player.image_index);
    if (pose.anim == move_word::walk && pose.atk == arm_state::none)
        player.pose.arm_offset.y += player.form.step_stride_drop;
}

// `dash_timer` fires both when a dash ends and when its cooldown does; the second time no dash is
// running and nothing happens. A hover still in progress keeps `forced_zero`, and `update_hover`
// releases it later.
void finish_dash(pc_all_nilo& player) {
    if (!player.cut_dash()) return;
    player.run_speed = player.run_dash;
    if (!player.hovering) player.forced_zero = false;
}

} // namespace nilo
