#pragma once

#include "game/enemies/enemy.h"

namespace nilo {

/// An enemy that flies through the tiles as if they were not there.
class flyer : public enemy {
protected:
    using enemy::enemy;

    /// What it gains or loses of a speed in one frame.
    static constexpr double inertia = 0.3;

    double jump_max = -4; ///< A fall stops gaining at four times this speed.

    /// One frame of pursuit: it turns a little toward the player, and flies on. Gives the new heading.
    [[nodiscard]] double home_in(double heading, double top_speed);
    /// Likewise, toward any point.
    [[nodiscard]] double fly_toward(rt::vec2 target, double heading, double top_speed);
    /// One frame of a knockback, which carries it backward and ends when its speed is spent.
    void tumble();
    /// The rise and fall of a knockback.
    void sink();
};

/// How hits throw a flyer that homes in.
inline constexpr reaction_rule homing_reaction{
    .hop = -2, .speed = 8, .signed_speed = false, .plain = reaction_rule::shove::recoil};

} // namespace nilo
