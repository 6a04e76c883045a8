/*
 * Moves a dropped pickup through its toss, fall, single bounce and rest. `on_create` picks a
 * random drift and starts a timer, and `step_waiting` arms that timer again for each further frame
 * until the pickup rests. A placed pickup skips all of this. The trail's length is state shared by
 * the steps that grow or clear it and by the drawing.
 */
#include "game/progression/pickups/thrown_pickup.h"

#include "game/presentation/fire_streak.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr double throw_speed = -6;
constexpr int fastest_drift = 3;
constexpr double gravity = 0.3;
constexpr double fastest_fall = 24;
constexpr double bounciness = 0.25;
/// What counts as floor this close to the room's bottom is the end of a pit.
constexpr double pit_depth = 32;
constexpr int frames_at_rest = 300;
constexpr double fade_per_frame = 0.1;
constexpr double trail_growth = 0.05;
constexpr double trail_width = 0.12;

} // namespace

void thrown_pickup::on_create() {
    ao_pickup_parent::on_create();
    if (!dropped()) return;
    stop_waiting();
    run_speed = random().integer(0, fastest_drift);
    move_dir_ = random().choose({-1, 1});
    jump_speed_ = throw_speed;
    timers.arm(step_timer, 1);
}

void thrown_pickup::step_waiting() {
    x += run_speed * move_dir_;
    // Rounding down turns -5.7 into -6, a move of 5 up, and 0.3 into 0, a move of 1 down, so even
    // the slowest fall makes progress.
    const double whole_speed = std::floor(jump_speed_);
    if (jump_speed_ < 0 || !body_.check_below(body_.bottom_bb + 1 + whole_speed)) {
        fall(1 + whole_speed);
        if (jump_speed_ >= 0 && !bounced_) grow_trail();
    } else if (y > world().room().height() - pit_depth) {
        // No floor is looked for here, so the pickup sinks out through the bottom of the room.
        fall(whole_speed);
    } else if (!bounced_) {
        bounced_ = true;
        fire_trail_ = 0;
        // Landing at speed 6 gives -ceil(0.25 * 6) = -2, a small hop.
        jump_speed_ = -std::ceil(bounciness * jump_speed_);
        y -= 1;
    } else {
        // Returning here leaves the step timer unarmed by this method, which ends the motion.
        return wait(frames_at_rest);
    }
    timers.arm(step_timer, 1);
}

void thrown_pickup::fall(double pixels) {
    y += pixels;
    if (jump_speed_ < fastest_fall) jump_speed_ += gravity;
}

void thrown_pickup::grow_trail() {
    angle = rt::direction({}, {static_cast<double>(move_dir_), jump_speed_});
    if (fire_trail_ < 1) fire_trail_ += trail_growth;
}

void thrown_pickup::take_off() {
    fire_trail_ = 0;
    ao_pickup_parent::take_off();
}

void thrown_pickup::step_fade() {
    fade_by(fade_per_frame);
}

void thrown_pickup::draw_trail(rt::canvas& target) const {
    if (fire_trail_ <= 0) return;
    fire_streak{trail_width, style_.long_trail, style_.short_trail}.draw(target, position(), angle,
                                                                         fire_trail_, alpha);
}

} // namespace nilo
