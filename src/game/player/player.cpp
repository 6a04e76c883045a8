/*
 * Routes the dreamer's events to the functions that handle them and keeps the state they share.
 * Begin-step advances the body's frame and reads the buttons, the timers drive sideways motion,
 * hits, casting and thoughts, the step moves him vertically, and end-step settles the pose before
 * drawing. `close_frame` holds the work that must also happen when a room ends before its
 * end-step.
 */
#include "game/player/player.h"

#include "game/families/opponent.h"
#include "game/player/actions.h"
#include "game/player/figure.h"
#include "game/player/hurt.h"
#include "game/player/movement.h"
#include "game/player/wardrobe.h"
#include "game/progression/equipment.h"
#include "game/rules/thought_rules.h"
#include "game/thoughts/casting.h"
#include "game/thoughts/thought_tick.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr int second_dash_frame = 4;
constexpr double channel_arm_frames = 6;
constexpr int channel_priority = 99;

} // namespace

bool pc_all_nilo::held_still() const {
    return common().dialog_active || common().player_paused || common().transition_active;
}

// Rounded up to whole frames: a cast speed of 1 gives 6 frames, 4 gives 1.5 and so 2.
int pc_all_nilo::channel_frames() const {
    return rt::ceil_to_int(channel_arm_frames / equipment().bonus_castspeed);
}

void pc_all_nilo::airtime_reset() {
    restore_aerials();
    common().kick_counter = 0;
}

// A cleared flag means that the action is still to be had. The count of extra maneuvers is
// refilled only under the aerial buff and is otherwise zero.
void pc_all_nilo::restore_aerials() {
    aerial_dash = aerial_jump = aerial_hover = aerial_kick = false;
    aerial_maneuvers = buff_is_on(data().thoughts, thought::aerial) ? common().max_aerials : 0;
}

void pc_all_nilo::begin_dash(const dust_burst& dust) {
    dashing = true;
    evaded = false;
    // Flips between two starting frames: 0 becomes 4, and 4 becomes 0, so successive dashes
    // alternate.
    pose.dash_frame = second_dash_frame - pose.dash_frame;
    restart_body(pose.dash_frame);
    play_sound(snd::se_all_dashing);
    particles.burst(dust);
}

bool pc_all_nilo::cut_dash() {
    if (!dashing) return false;
    dashing = false;
    // The same timer now counts the cooldown, replacing whatever was left of a dash cut short by a
    // wall.
    timers.arm(dash_timer, dash_cooldown);
    return true;
}

void pc_all_nilo::launch(double speed) {
    // Upward is negative y. `flight` is cleared here, but `stay_airborne` sets it from the sign of
    // the speed on the next airborne frame.
    jump_speed = -speed;
    jumping = forced_jump = act_selectjump = true;
    flight = false;
    run_speed = run_boost;
}

void pc_all_nilo::settle() {
    if (!invincible) timers.stop(invulnerable_timer);
    aerial_jump = aerial_dash = aerial_hover = aerial_kick = false;
    act_crouchdown = jump_kick = jumping = flight = false;
    jump_speed = run_current = 0;
    run_speed = run_base;
    pose.anim = move_word::stand;
    pose.idle_anim = idle_stage::awake;
    pose.idle_index = 0;
}

void pc_all_nilo::on_create() {
    persistent = true;
    mask = form.mask;
    particles.attach(add_particle_system(player_particles::behind_depth),
                     add_particle_system(player_particles::front_depth));
    timers.arm(thought_timer, 1);
    mods_mastery(data());
    collide_with<opponent>([this](opponent& foe) { touch_enemy(*this, foe); });
}

void pc_all_nilo::on_room_start() {
    // Makes `close_frame` place the listener once in the new room, even if the dreamer arrives
    // standing idle.
    ears_placed_ = false;
    if (!buff_is_on(data().thoughts, thought::notreal)) notreal_cooldown = 0;
}

void pc_all_nilo::on_begin_step() {
    // The instance has no sprite of its own to turn its frame; the layers share this one.
    image_index = rt::mod(image_index + player_pose::body_speed, player_pose::body_frames);
    act_on_buttons(*this);
}

void pc_all_nilo::on_timer(int fired) {
    switch (fired) {
    case push_timer:
        // A drop kick keeps its own push until it lands.
        if (!aerial_kick) clear_pushes();
        break;
    case dash_timer: finish_dash(*this); break;
    case hit_timer: land_pending_hit(*this); break;
    case run_timer: move_sideways(*this); break;
    case left_arm_timer: pose.left_arm.attacking = false; break;
    case right_arm_timer: pose.right_arm.attacking = false; break;
    case cast_timer: complete_channel(*this); break;
    case thought_timer:
        tick_thoughts(*this);
        // The timer is armed for a single frame, so each tick has to arm the next.
        timers.arm(thought_timer, 1);
        break;
    case invulnerable_timer: end_invulnerability(*this); break;
    default: break;
    }
}

void pc_all_nilo::on_step() {
    move_vertically(*this);
}

void pc_all_nilo::on_end_step() {
    // Comes first because the trail and the clothes depend on the animation and arm state that it
    // settles.
    close_frame();
    particles.trail();
    hold_timers();
    pose.arm_offset = arm_offset_of(pose.anim, pose.atk, image_index);
    dress(pose, anim_dir, stats().equipped, form.seat != nullptr);
}

void pc_all_nilo::on_draw(rt::canvas& target) {
    // Lets the next `trail` tell whether the dreamer has moved since this picture.
    drawn_x_ = x;
    draw_player(target, *this);
}

// A frame that changes the room never reaches its end-step.
void pc_all_nilo::on_room_end() {
    close_frame();
}

// These parts keep world positions of their own, so they must shift along with the dreamer or be
// left behind at the gate.
void pc_all_nilo::on_carried(rt::vec2 shift) {
    carried_by += shift;
    hover.position += shift;
    ghosts.shift(shift);
    particles.shift(shift);
}

void pc_all_nilo::close_frame() {
    // Animation and arm state come before the rest, since `standing_idle` reads both for the
    // listener and again in `advance_pose`.
    pose.anim = move_animation(*this);
    pose.atk = check_attack(*this);
    ++pose.anim_frame;

    rt::mixer& sound = world().sound();
    // The ears settle where the dreamer stood still and stay there while he idles, but each room places
    // them once: he may arrive standing.
    if (!standing_idle(*this) || !ears_placed_) sound.listener = position();
    ears_placed_ = true;
    if (timers.idle(cast_timer) || act_thoughtcast)
        sound.stop(snd::se_all_channel);
    else if (!sound.is_playing(snd::se_all_channel))
        play_sound(snd::se_all_channel, channel_priority);

    charge.update(game(), act_leftattack);
    update_hover();
    // The exact comparison holds because `finish_dash` assigns `run_dash` itself. Ghosts therefore
    // follow a dash that ended in the air until `land` restores the base speed.
    ghosts.update(position(), dashing || run_speed == run_dash);
    advance_pose(*this);
}

void pc_all_nilo::update_hover() {
    if (!hovering) {
        hover.fade();
    } else if (!hover.sustain(position(), equipment().bonus_hovertime)) {
        hovering = false;
        // Mirrors `finish_dash`: whichever of dash and hover ends last gives gravity back.
        if (!dashing) forced_zero = false;
    }
}

// Talking or travelling uses up neither star power nor the grace after a hit.
void pc_all_nilo::hold_timers() {
    if (!common().dialog_active && !common().transition_active) return;
    // Adds back the frame that the countdown takes, so 30 stays at 30. A timer already down to 1
    // is let run out.
    if (timers[invulnerable_timer] > 1) ++timers[invulnerable_timer];
}

} // namespace nilo
