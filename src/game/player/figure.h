#pragma once

#include "runtime/drawing/shaders.h"
#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo {

class pc_all_nilo;
struct steed_seat;
struct player_pose;

/// The red of whatever has just been hit.
inline constexpr rt::tint_shader hurt_tint{0.5, 0, 0, 0.7};

/// Where an arm hangs, measured from the dreamer's position.
rt::vec2 shoulder_offset(const player_pose& pose, int facing, bool far_arm);
/// The rainbow of star power, the red of a fresh hurt, or nothing.
rt::shader figure_shader(const pc_all_nilo& player);

/// A steed's picture between a seated rider's legs, at the shared clock's frame.
struct seat_picture {
    const steed_seat* seat = nullptr;
    double frame = 0;
};

/// The seven layers of a pose, and the "z" over a dreamer who has dozed off.
void draw_figure(rt::canvas& target, const player_pose& pose, double body_frame, int facing, rt::vec2 at,
                 seat_picture seated = {});
/// Draws the left arm of a dreamer who faces left once more, over what it holds.
void draw_near_arm(rt::canvas& target, const pc_all_nilo& player);
/// The dreamer with hover star, ghosts and halo.
void draw_player(rt::canvas& target, const pc_all_nilo& player);

} // namespace nilo
