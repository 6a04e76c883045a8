#pragma once

#include "runtime/geometry.h"

namespace rt {
class instance;
class random_source;
} // namespace rt

namespace nilo {

/// The styles of a concept item, by the numbers that it stores.
enum class trajectory { random, straight, arcing, orbital, wavy, homing, juggling, rebound };

/// An echo flies this far below what it echoes.
inline constexpr double echo_drop = 20;

/// How a concept's projectile moves. It passes through everything.
struct flight {
    trajectory motion_type = trajectory::straight;
    int move_dir = 1;
    double move_angle = 0; ///< From straight ahead; upward is positive either way.
    double run_speed = 0;
    double move_factor = 1; ///< The size of the juggling and rebound loops.
    rt::vec2 wander{};      ///< Where, from the dreamer, a homing one circles without a target.
    bool echo = false;

    double phase = 0; ///< Arcing: the spin. Orbital: the radius. Otherwise the angle on the wave or loop.
    double jump_speed = -16; ///< Arcing: across the heading.
    bool launched = false;

    /// Moves and turns `body` by one frame.
    void step(rt::instance& body, const rt::instance& player);
    /// Picks a new point about the dreamer to circle while homing finds nothing.
    void wander_anew(rt::random_source& random);
};

} // namespace nilo
