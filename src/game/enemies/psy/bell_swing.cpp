/*
 * Moves a struck bell's angle through a shrinking swing, where strike() starts or renews the
 * motion and swing() then advances it once per timer firing until it returns false.
 */
#include "game/enemies/psy/bell_swing.h"

#include "runtime/drawing/canvas.h"

namespace nilo::psy {
namespace {

constexpr double amplitude_per_speed = 5;
constexpr double damping = 2;
constexpr double homing_speed = 2;

} // namespace

bool bell_swing::strike(int side) {
    const bool at_rest = speed_ == 0;
    if (at_rest) sense_ = side;
    speed_ = stroke;
    return at_rest;
}

bool bell_swing::swing(double& angle) {
    if (speed_ > homing_speed) {
        if (sense_ * angle < amplitude_per_speed * speed_) {
            angle += sense_ * speed_;
        } else {
            // The turn still moves by the old speed: at 50 with speed 10 the angle becomes 40, and
            // the speed then drops to 8.
            sense_ = -sense_;
            angle += sense_ * speed_;
            speed_ -= damping;
        }
        return true;
    }
    // Falling from 10 by twos, the speed meets this value exactly.
    if (speed_ == homing_speed) {
        if (sense_ * angle < 0) {
            angle += sense_ * homing_speed;
            return true;
        }
        sense_ = 1;
        speed_ = 0;
        angle = 0;
    }
    return false;
}

void draw_collar(rt::canvas& target, rt::vec2 at, rt::colour tint, double alpha) {
    target.sprite(spr::ao_psy_luckycat_ring, 0, at, {.tint = tint, .alpha = alpha});
}

} // namespace nilo::psy
