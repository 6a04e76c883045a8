/*
 * Derives the animation and arm state from the motion flags and timers, and advances the frame
 * counters that follow from them. `move_animation`, `check_attack` and `arm_offset_of` only
 * compute, so they can be called several times in a frame. `advance_pose` changes counters and
 * belongs once at the close of a frame, after animation and arm state are set.
 */
#include "game/player/pose.h"

#include "game/player/player.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr double attack_frames = 16;
constexpr double last_thinking_frame = 5;
constexpr int idle_stage_frames = 96;
constexpr double crouch_drop = 5;

void advance_arms(pc_all_nilo& player) {
    player_pose& pose = player.pose;
    const equipment_record& bonuses = player.equipment();
    if (player.timers.running(pc_all_nilo::cast_timer)) {
        // Both arms step together and hold the last frame that does not pass 5. From 0 with a cast
        // speed of 2 they show 0, 2, 4 and stay at 4.
        if (pose.left_arm.index + bonuses.bonus_castspeed <= last_thinking_frame) {
            pose.left_arm.index += bonuses.bonus_castspeed;
            pose.right_arm.index = pose.left_arm.index;
        }
        return;
    }
    // An attacking arm runs on its own count and wraps at 16; a resting one copies the body's
    // frame and so moves in time with it.
    for (player_arm* arm : {&pose.left_arm, &pose.right_arm}) {
        const double next = arm->index + bonuses.bonus_attackspeed;
        if (arm->attacking)
            arm->index = next < attack_frames ? next : 0;
        else
            arm->index = player.image_index;
    }
}

void restart_on_new_gait(pc_all_nilo& player) {
    player_pose& pose = player.pose;
    if (pose.anim == pose.last_anim) return;
    // Other changes of animation let the body's cycle run on. A walk that turns into a dash is
    // left out because `begin_dash` has already chosen the frame.
    if ((pose.last_anim == move_word::walk && !player.dashing) || pose.anim == move_word::flight)
        player.restart_body(1);
    pose.last_anim = pose.anim;
}

void count_idleness(pc_all_nilo& player) {
    player_pose& pose = player.pose;
    if (!standing_idle(player)) {
        pose.idle_index = 0;
        pose.idle_anim = idle_stage::awake;
    } else if (++pose.idle_index >= idle_stage_frames) {
        // The first 96 idle frames lead to `idling`, the next 96 to `idle`, which then repeats,
        // restarting the body's cycle each time.
        pose.idle_anim = pose.idle_anim == idle_stage::awake ? idle_stage::idling : idle_stage::idle;
        pose.idle_index = 0;
        player.image_index = 0;
    }
}

} // namespace

bool standing_idle(const pc_all_nilo& player) {
    const player_pose& pose = player.pose;
    return pose.anim == move_word::stand && pose.atk == arm_state::none && !player.common().dialog_active;
}

// The order of the tests sets the priority: a dash outranks all else, rising outranks a wall, and
// a wall slide outranks a kick.
move_word move_animation(const player_motion& motion) {
    using enum move_word;
    const bool steering = motion.act_moveleft || motion.act_moveright;
    if (motion.dashing) {
        if (!motion.in_free_air()) return dash;
        return motion.on_wall() ? slide : glide;
    }
    if (motion.flight) return steering ? leap : flight;
    if (!motion.in_free_air()) {
        // Equal flags mean neither or both directions, and either way the dreamer stands or
        // crouches.
        if (motion.act_moveleft == motion.act_moveright) return motion.act_crouchdown ? crouch : stand;
        return motion.act_crouchdown ? crawl : walk;
    }
    if (motion.on_wall()) return slide;
    if (motion.jump_kick) return kick;
    return steering ? fall : jump;
}

arm_state check_attack(const pc_all_nilo& player) {
    // Channelling hides any swing still in progress.
    if (player.timers.running(pc_all_nilo::cast_timer)) return arm_state::thinking;
    const bool right = player.pose.right_arm.attacking;
    if (player.pose.left_arm.attacking) return right ? arm_state::both : arm_state::left;
    return right ? arm_state::right : arm_state::none;
}

rt::vec2 arm_offset_of(move_word anim, arm_state atk, double body_frame) {
    const bool at_rest = atk == arm_state::none;
    const double busy_dip = at_rest ? 0 : 1;
    const bool breathing_in = at_rest && rt::mod(body_frame, player_pose::body_frames) >= 10;
    const rt::vec2 standing = breathing_in ? rt::vec2{-1, -1} : rt::vec2{};
    // The arms bob every two body frames: 0 and 1 give no lift, 2 and 3 lift by one pixel. Busy
    // arms sit one pixel lower throughout.
    const rt::vec2 striding{1, busy_dip - std::floor(rt::mod(body_frame, 4) / 2)};

    switch (anim) {
    case move_word::stand: return standing;
    case move_word::crouch: return standing + rt::vec2{0, crouch_drop};
    case move_word::walk: return striding;
    case move_word::crawl: return striding + rt::vec2{0, crouch_drop};
    case move_word::dash:
    case move_word::glide: return {7, busy_dip};
    case move_word::fall:
    case move_word::leap: return {4, busy_dip - 1};
    case move_word::jump: return {-1, -1};
    case move_word::kick: return {-3, -1};
    case move_word::flight:
    case move_word::slide: break;
    }
    return {};
}

// Rounded up so that the swing gets its full time: a speed of 1 gives 4 frames, 1.5 gives 3.
int arm_swing_frames(const equipment_record& equipment) {
    constexpr double pictures = 4;
    return rt::ceil_to_int(pictures / equipment.bonus_attackspeed);
}

// `arm_timer` must be one of the two arm timers, as any value but the left one selects the right
// arm.
void swing_arm(pc_all_nilo& player, int arm_timer, arm_pose pose) {
    player_arm& arm = arm_timer == pc_all_nilo::left_arm_timer ? player.pose.left_arm : player.pose.right_arm;
    arm.attacking = true;
    // One step below zero, so the first `advance_arms` brings the swing to exactly 0 instead of
    // skipping its start.
    arm.index = -player.equipment().bonus_attackspeed;
    arm.pose = pose;
    player.timers.arm(arm_timer, arm_swing_frames(player.equipment()));
}

void advance_pose(pc_all_nilo& player) {
    advance_arms(player);
    restart_on_new_gait(player);
    count_idleness(player);
}

} // namespace nilo
