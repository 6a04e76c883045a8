#pragma once

#include "game/enemies/enemy.h"

namespace nilo {

/// An enemy that falls and walks on the tiles. Its `act` is the fall; it calls `walk` from a timer of its
/// own, and then sets its speed by its own rule.
class walker : public enemy {
protected:
    using enemy::enemy;

    static constexpr double gravity = 0.3;

    double jump_max = -6; ///< A fall stops gaining at four times this speed.

    void act() override { fall(); }

    /// One frame of rising or falling. True while there is ground within reach, which ends a knockback.
    bool fall();
    /// One frame along floors and slopes at `run_speed`. At a wall it closes up and says so.
    step_outcome walk() { return body.walk_step(run_speed, {.grounded = jump_speed >= 0}); }
};

} // namespace nilo
