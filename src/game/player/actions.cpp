/*
 * Reads the buttons once a frame and turns them into latches, timers and speeds on the player.
 * Down runs before jump because a drop sets act_selectjump, which keeps act_on_jump from taking
 * the same press again. Left and right share one handler that settles which side wins, and
 * after_steering runs before attacks and thoughts. While the player is held still, the whole chain
 * is skipped.
 */
#include "game/player/actions.h"

#include "game/attacks/concept_key.h"
#include "game/player/jumps.h"
#include "game/player/player.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

using enum pc_all_nilo::slot;

constexpr double air_turn_share = 0.5; // Of the speed, kept when turning round in mid-air.

void start_dash(pc_all_nilo& player) {
    player.act_canceldash = true;
    player.timers.stop(cast_timer);
    player.begin_dash(player.form.dash_dust);
    player.timers.arm(dash_timer, player.equipment().bonus_dashtime);
}

void act_on_dash(pc_all_nilo& player) {
    if (!player.common().held(button::b)) {
        player.act_canceldash = false;
        return;
    }
    if (player.dashing || player.act_canceldash || player.timers.running(dash_timer)) return;

    if (!player.in_free_air()) {
        start_dash(player);
    } else if (player.pose.anim == move_word::slide) {
        // On a wall the dash is saved up for a stronger wall jump.
        player.run_speed = player.run_dash;
        // No latch is set here, so a button that stays held saves the speed again once this timer
        // has run out.
        player.timers.arm(dash_timer, player.dash_cooldown);
    } else if (player.stats().upgrade[apparel_slot::body] && player.spend_aerial(player.aerial_dash)) {
        start_dash(player);
        player.clear_pushes();
        // Besides stopping the fall, this marks an air dash: jump() treats a dash without it as
        // one begun on the ground.
        player.forced_zero = true;
        player.jump_speed = 0;
    }
}

void turn_toward(pc_all_nilo& player, int side) {
    if (!player.in_free_air()) {
        player.face(side);
    } else if (player.body.check_wall(player.body.beside(side * player.run_speed))) {
        player.face(-side);
    } else {
        // Running right at 6 and turning left gives -3; a speed already toward the new side is
        // left alone.
        if (player.run_current * side < 0) player.run_current *= -air_turn_share;
        player.face(side);
    }
}

void act_on_direction(pc_all_nilo& player, button key, int side) {
    if (!player.common().held(key)) {
        player.wall_detected(side) = false;
        player.act_move(side) = false;
        if (player.dashing && player.anim_dir == side) {
            player.act_move(-side) = false;
            player.keep_running();
        }
        return;
    }
    // With both keys held, the side that is already latched keeps its place until the other key is
    // newly pressed.
    if (player.act_move(-side) && !player.common().pressed(key)) return;

    const bool fresh = !player.act_move(side);
    player.act_move(side) = true;
    player.act_move(-side) = false;
    // A push steers by itself, so the latches follow the keys but facing and speed stay as they
    // are.
    if (player.pushed()) return;
    if (fresh) turn_toward(player, side);
    player.keep_running();
}

void act_on_attack(pc_all_nilo& player) {
    player.act_leftattack = player.common().held(button::x);
    if (player.act_leftattack) player.on_attack_held();
    // The next attack starts a frame before the last one ends, so a held arm never drops.
    if (!player.act_leftattack || player.timers[left_arm_timer] > 1) return;
    // The charge must be read before discharge() sets it back to zero below.
    if (player.common().charge_counter >= charged_attack_at) player.on_charged_attack();

    swing_arm(player, left_arm_timer, arm_animation(player));
    player.timers.stop(cast_timer);
    use_concept(player);
    player.charge.discharge(player.game());
}

void try_hover(pc_all_nilo& player) {
    // act_on_jump has just set act_selectjump to the button's state, so no hover begins until jump
    // is let go.
    if (player.act_selectjump || player.hovering || !player.stats().upgrade[apparel_slot::head]) return;
    if (player.jumping && !player.spend_aerial(player.aerial_hover)) return;

    player.play_sound(snd::se_all_hover);
    if (player.on_wall()) player.face(player.leftwall_detected ? -1 : 1);
    player.forced_zero = true;
    player.jump_speed = 0;
    player.hovering = true;
    player.hover.start(player.position());
}

void act_on_thought(pc_all_nilo& player) {
    if (!player.common().held(button::y)) {
        player.timers.stop(cast_timer);
        return;
    }
    if (player.jump_kick || player.dashing || player.pushed()) return;

    // Hovering ends free air, so a hover begun here lets the channel start in the same frame.
    try_hover(player);
    player_pose& pose = player.pose;
    if (player.in_free_air()) {
        player.timers.stop(cast_timer);
    } else if (!pose.left_arm.attacking && !pose.right_arm.attacking && player.timers.idle(cast_timer)) {
        player.act_thoughtcast = false;
        player.timers.arm(cast_timer, player.channel_frames());
        pose.left_arm.index = pose.right_arm.index = -player.equipment().bonus_castspeed;
    }
}

} // namespace

void act_on_buttons(pc_all_nilo& player) {
    if (player.held_still()) {
        // A direction still held when control returns then counts as fresh and turns the player.
        player.act_moveleft = player.act_moveright = false;
        return;
    }
    act_on_down(player);
    act_on_jump(player);
    act_on_dash(player);
    act_on_direction(player, button::left, -1);
    act_on_direction(player, button::right, 1);
    player.after_steering();
    act_on_attack(player);
    act_on_thought(player);
}

} // namespace nilo
