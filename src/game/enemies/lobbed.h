#pragma once

#include "game/enemies/enemy.h"

#include <cmath>

namespace nilo {

/// A projectile that flies in an arc. Floors and walls stop it; ceilings do not.
class lobbed : public enemy {
protected:
    struct arc {
        double launch = 0; ///< Its first `jump_speed`. A fall stops gaining at four times this.
        double gravity = 0;
    };

    using enemy::enemy;

    /// One frame up or down. False, without moving, if that would meet the ground.
    bool follow_arc(const arc& flight) {
        constexpr double top_speed_in_launches = 4;
        const double step = 1 + std::floor(jump_speed);
        if (body.check_below(body.bottom_bb + step)) return false;
        y += step;
        if (jump_speed < top_speed_in_launches * std::abs(flight.launch)) jump_speed += flight.gravity;
        return true;
    }

    /// One step at `run_speed`. False, without moving, if that would meet a wall.
    bool step_sideways() {
        if (body.check_side(body.beside(run_speed))) return false;
        x += run_speed;
        return true;
    }
};

} // namespace nilo
