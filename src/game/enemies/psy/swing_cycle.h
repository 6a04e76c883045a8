#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

// The life of a psy tentacle's arm: it grows at a spot, swings out and hurts while it is fully out, slows,
// pulls in and shrinks away. The boss's tentacles and the teletentacle all swing alike; only the arm's full
// length and how fast it grows and shrinks tell them apart.
namespace nilo::psy {

/// The shape of one kind of arm.
struct swing_arm {
    double length;    ///< The vertical scale that it grows to.
    double growth;    ///< Of that scale, per frame, while it grows and while it shrinks.
    double width = 2; ///< The horizontal scale that it has at its full length.
    /// While none of it is out, its root is mirrored as the arm will be; a boss's roots all look one way.
    bool root_mirrors = false;
};

/// What one frame of swinging did that its owner must answer.
enum class swing_event {
    none,
    out,      ///< The arm is fully out: from now on it hurts and can be hit.
    slack,    ///< It has slowed enough that it no longer hurts, nor can be hit.
    pulled_in ///< It is in, and starts to shrink.
};

/// The arm's state. Speeds and scales grow by small steps that add up in double precision, and are compared
/// exactly: that decides the frame counts of the cycle.
struct swing_cycle {
    static constexpr double top_speed = 4;     ///< Degrees per frame, when it stops speeding up.
    static constexpr double slack_speed = 1.3; ///< Below it, it turns on harmlessly.
    static constexpr double speed_step = 0.1;
    static constexpr double reach_step = 0.1;
    static constexpr double half_sweep = 80; ///< Degrees to one side of its aim at which a sweep starts.

    rt::vec2 scale{};    ///< The x scale carries `swipe_dir`, and so mirrors the arm.
    double angle = 0;    ///< Of the arm, which points up at 0.
    double y_offset = 0; ///< How much of the arm is out, 0 to 1.
    double swipe_speed = 0;
    int swipe_dir = 1;    ///< 1 turns counterclockwise.
    bool swiping = false; ///< From the slowing down on.
    bool warping = false; ///< In, and shrinking away.

    /// Turns the arm rooted at `root` so that its sweep in `swipe_dir` passes through `target`.
    void aim_through(rt::vec2 root, rt::vec2 target);
    bool growing(const swing_arm& arm) const { return !warping && scale.y < arm.length; }
    /// One frame of growing, swinging out, slowing down or pulling in; `armed` while its owner hurts and can
    /// be hit. It does nothing once it is in.
    swing_event step(const swing_arm& arm, bool armed);
    /// One frame of shrinking. True once there was nothing left to shrink.
    bool shrink(const swing_arm& arm);

private:
    void resize(const swing_arm& arm, double length);
    void turn() { angle += swipe_dir * swipe_speed; }
};

/// The arm at `at`: only its root while none of it is out, else the root, untinted, the base and the arm at
/// its own `frame`. The root beats with the music.
void draw_swing(rt::canvas& target, const swing_cycle& cycle, const swing_arm& arm, rt::vec2 at, double beat,
                double frame, double alpha);

} // namespace nilo::psy
