#pragma once

#include "game/player/pose.h"
#include "ids/art_attacks.h"
#include "ids/sounds.h"
#include "runtime/geometry.h"

#include <array>

namespace rt {
class world;
}

// The moves of a sword, in the dreamer's hand or circling. They are timed in beats, which pass at the attack
// speed.
namespace nilo {

struct sword_pose {
    int frame;
    rt::vec2 reach; ///< From the shoulder, facing right.
};

struct sword_swing {
    static constexpr int beats = 4;
    static constexpr int beats_with_hold = 6;

    rt::sprite_id sprite;
    rt::sound_id sound;
    arm_pose arm;
    std::array<sword_pose, beats + 1> poses; ///< One for each beat, then the hold.
    bool cuts_air = false;                   ///< It throws waves on the third beat.

    constexpr const sword_pose& pose_at(double beat) const {
        return poses[beat < beats ? static_cast<std::size_t>(beat) : beats];
    }
    constexpr bool throws_at(double beat) const { return cuts_air && beat >= 2 && beat < 3; }
};

/// Slash, stab and air-cutter.
inline constexpr std::array<sword_swing, 3> sword_combo_swings{{
    {spr::pa_nor_swords_combo_1,
     snd::se_nor_swords_melee_1,
     arm_pose::think,
     {{{0, {6, -5}}, {1, {2, -2}}, {2, {11, 0}}, {3, {3, -6}}, {4, {3, -6}}}}},
    {spr::pa_nor_swords_combo_2,
     snd::se_nor_swords_melee_2,
     arm_pose::punch,
     {{{0, {8, -9}}, {1, {8, -9}}, {0, {1, 0}}, {2, {-6, 5}}, {2, {-6, 5}}}}},
    {spr::pa_nor_swords_combo_3,
     snd::se_nor_swords_melee_3,
     arm_pose::smash,
     {{{0, {3, -7}}, {1, {7, -1}}, {2, {0, -1}}, {3, {5, -5}}, {4, {5, -5}}}},
     true},
}};

/// The swing of the dreamer's combo that a press just now would find under way, or would start.
const sword_swing& coming_swing(const rt::world& world);

/// The wind-up of a throw, which lets go after its last beat.
inline constexpr std::array<sword_pose, 3> sword_throw_poses{{{0, {-3, -4}}, {1, {5, -7}}, {2, {4, -2}}}};
inline constexpr double sword_throw_beats = sword_throw_poses.size();

/// Where waves and thrown swords leave a sword that faces right.
inline constexpr rt::vec2 sword_release{13, 0};

} // namespace nilo
