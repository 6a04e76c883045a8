#pragma once

#include "runtime/drawing/colour.h"
#include "runtime/geometry.h"

#include <array>

// What all the pieces of the air boss agree on.
namespace nilo::air {

/// The values of the air boss's `boss_attack`.
enum boss_move { left_slam, right_slam, finger_pokes, suction, cloud_call, big_tornado };

/// How long each lasts.
inline constexpr std::array boss_move_frames{130, 130, 480, 330, 270, 510};

// Each side's parts rest this far from the head; the left ones at the opposite x.
inline constexpr rt::vec2 hand_rest{300, 301};
inline constexpr rt::vec2 shoulder_rest{250, 100};

/// Both tornadoes appear at this step of their attack,
inline constexpr int tornado_step = 60;
/// and hang this far below the head.
inline constexpr double mouth_drop = 108;

/// The grey in which most of him is drawn.
inline constexpr rt::colour cloud_white = rt::rgb(0xDCDCDC);

} // namespace nilo::air
