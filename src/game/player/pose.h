#pragma once

#include "game/core/enums.h"
#include "runtime/files/ids.h"
#include "runtime/geometry.h"

namespace nilo {

class pc_all_nilo;
struct equipment_record;
struct player_motion;

/// What the body is doing. `jump` is the neutral airborne pose, and `flight` and `leap` are the rises.
enum class move_word { stand, crouch, walk, crawl, jump, fall, kick, slide, flight, leap, dash, glide };
template <>
inline constexpr auto names_of<move_word> = words("stand", "crouch", "walk", "crawl", "jump", "fall", "kick",
                                                  "slide", "flight", "leap", "dash", "glide");

/// Which arms are busy.
enum class arm_state { none, left, right, both, thinking };

/// The pictures of an arm. The first five are those of attacks.
enum class arm_pose {
    punch,
    ready,
    think,
    smash,
    hurl,
    relax,
    flight,
    grip,
    swing_left,
    swing_right,
    dash_left,
    dash_right,
    float_left,
    float_right
};
template <>
inline constexpr auto names_of<arm_pose> = words("punch_ea", "ready_ea", "think_ea", "smash_ea", "throw_ea",
                                                 "relax_ea", "flight_ea", "grip_ea", "swing_la", "swing_ra",
                                                 "dash_la", "dash_ra", "float_la", "float_ra");

/// How far the dreamer has drifted off while standing still.
enum class idle_stage { awake, idling, idle };

struct player_arm {
    arm_pose pose = arm_pose::punch; ///< Shown while it attacks.
    bool attacking = false;
    double index = 0;     ///< Its frame.
    rt::sprite_id sprite; ///< Chosen at every end-step.
};

/// The layers that share the body's frame.
struct body_sprites {
    rt::sprite_id rearleg;
    rt::sprite_id frontleg;
    rt::sprite_id torso;
    rt::sprite_id back;
    rt::sprite_id head;
};

/// How the dreamer looks in this frame. The body's frame is the instance's own `image_index`.
struct player_pose {
    static constexpr double body_frames = 16;
    static constexpr double body_speed = 1.0 / 6; ///< Frames of the body per frame of the game.

    move_word anim = move_word::stand;
    move_word last_anim = move_word::stand;
    arm_state atk = arm_state::none;
    int anim_frame = 0; ///< Counts end-steps.
    int dash_frame = 0; ///< Dashes lead with either foot in turn.
    int idle_index = 0; ///< Frames into the idle stage.
    idle_stage idle_anim = idle_stage::awake;

    player_arm left_arm;
    player_arm right_arm;
    rt::vec2 arm_offset;  ///< Of the head and arms, facing right. Attacks add it to where they start.
    double walk_lift = 0; ///< Of the head and arms of a seated rider, who keeps it from a calm walk until he
                          ///< next stands or walks otherwise.
    body_sprites sprites;
};

move_word move_animation(const player_motion& motion);
arm_state check_attack(const pc_all_nilo& player);
/// Standing at rest, out of a conversation: the idle heads come on, and the ears stay where they were.
bool standing_idle(const pc_all_nilo& player);
rt::vec2 arm_offset_of(move_word anim, arm_state atk, double body_frame);

/// How long the swing of an attacking arm takes.
int arm_swing_frames(const equipment_record& equipment);
/// Starts an attack of the arm that this timer of the dreamer's belongs to.
void swing_arm(pc_all_nilo& player, int arm_timer, arm_pose pose);

/// Moves the arms' frames on, restarts the body on a change of gait, and counts idleness.
void advance_pose(pc_all_nilo& player);

} // namespace nilo
