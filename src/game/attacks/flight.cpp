/*
 * Moves a projectile by one frame along the path of its style. `flight::step` hands over to one
 * function for each kind of motion, and these keep their progress in `phase`, `move_angle` and
 * `jump_speed` between calls. Angles are reckoned as if facing right and mirrored at the end, so
 * one set of formulas serves both directions. Straight, arcing, wavy and homing paths build on the
 * body's last position, while orbits and loops are placed anew about the dreamer.
 */
#include "game/attacks/flight.h"

#include "game/families/enemy_families.h"
#include "runtime/numbers.h"
#include "runtime/random.h"
#include "runtime/world/world.h"

#include <algorithm>

namespace nilo {
namespace {

using rt::cos_degrees;
using rt::full_turn;
using rt::half_turn;
using rt::quarter_turn;
using rt::sin_degrees;

// Only the horizontal part changes sign. As `move_dir` is 1 or -1, doing it twice gives the offset
// back, which lets `home` use it in both directions.
rt::vec2 mirrored(const flight& path, rt::vec2 offset) {
    return {path.move_dir * offset.x, offset.y};
}

/// What the loops are centred on.
rt::vec2 anchor(const flight& path, const rt::instance& player) {
    return player.position() + rt::vec2{0, path.echo ? echo_drop : 0};
}

/// One frame along the heading, and `sideways` on top.
void advance(const flight& path, rt::instance& body, rt::vec2 sideways = {}) {
    body.move_to(body.position() + mirrored(path, rt::polar(path.run_speed, path.move_angle) + sideways));
}

// The speed across the heading starts at -16 and gains 1 before each move. With a level heading
// the body thus climbs for 15 frames, hangs for one and then falls ever faster, up to 32 a frame.
void arc(flight& path, rt::instance& body) {
    constexpr double top_fall_speed = 32;
    constexpr double spin = 5;
    path.jump_speed = std::min(path.jump_speed + 1, top_fall_speed);
    // The full turn is added first so that the remainder is never taken of a negative angle: 0
    // becomes 355, not -5.
    path.phase = rt::mod(full_turn + path.phase - spin, full_turn);
    body.angle = (path.phase + path.move_angle + quarter_turn) * path.move_dir;
    advance(path, body,
            rt::vec2{sin_degrees(path.move_angle), cos_degrees(path.move_angle)} * path.jump_speed);
}

void orbit(flight& path, rt::instance& body, const rt::instance& player) {
    constexpr double degrees_per_speed = 0.8;
    constexpr double widening = 5;
    constexpr double widest = 100;
    // Facing left, an echo counts its angle the other way, and so starts opposite its source in a fan.
    const int sense = path.echo ? path.move_dir : 1;
    // A run speed of 10 turns the orbit by 8 degrees a frame.
    path.move_angle =
        rt::mod(full_turn + path.move_angle - degrees_per_speed * path.run_speed * sense, full_turn);
    // Here `phase` is the radius. From 0 it reaches 100 in 20 frames, so the shot spirals out of
    // the dreamer before it circles.
    path.phase = std::min(path.phase + widening, widest);
    body.angle = (path.move_angle * sense - quarter_turn) * path.move_dir;
    // For an echo facing left the stored angle rises, but the factor `sense` turns that back into
    // a fall. It therefore circles the same way round as its source and differs only in where it
    // starts.
    body.move_to(anchor(path, player) + mirrored(path, rt::polar(path.phase, path.move_angle * sense)));
}

void weave(flight& path, rt::instance& body) {
    path.phase = rt::mod(path.phase + path.run_speed, full_turn);
    // Folds the full turn into a swing from 0 to 180 and back, so a phase of 270 counts as 90. The
    // picture rocks to and fro instead of spinning.
    const double rocked = path.phase <= half_turn ? path.phase : full_turn - path.phase;
    body.angle = (rocked + path.move_angle - quarter_turn) * path.move_dir;
    // The cosine is positive in one half of the wave and negative in the other, so the sways
    // cancel over a full turn and the path keeps to its heading. At speed 10 a wave takes 36
    // frames.
    const double sway = path.run_speed * cos_degrees(path.phase);
    advance(path, body, rt::vec2{-sin_degrees(path.move_angle), cos_degrees(path.move_angle)} * sway);
}

rt::vec2 homing_aim(const flight& path, const rt::instance& body, const rt::instance& player) {
    constexpr double range = 150;
    const rt::instance* prey = body.world().nearest(body.position(), kickable_enemies);
    // The enemy must be within 150 of both the shot and the dreamer. A shot therefore gives up a
    // target that the dreamer leaves behind, and returns to its wander point.
    const bool engaged = prey && body.gap_to(*prey) <= range && body.gap_to(player) <= range;
    return engaged ? prey->position() : player.position() + path.wander;
}

void home(flight& path, rt::instance& body, const rt::instance& player) {
    constexpr double sharpest_turn = 5;
    // The way to the target is mirrored to match `move_angle`, which counts from straight ahead on
    // either side.
    const double wanted = rt::direction({}, mirrored(path, homing_aim(path, body, player) - body.position()));
    // A heading of 0 needs 18 frames to come round to 90, so the shot flies a curve and can
    // overshoot a near target.
    path.move_angle +=
        std::clamp(rt::angle_difference(wanted, path.move_angle), -sharpest_turn, sharpest_turn);
    body.angle = path.move_angle * path.move_dir;
    const rt::vec2 stride = mirrored(path, rt::polar(path.run_speed, path.move_angle));
    body.move_to(body.position() + rt::vec2{rt::round(stride.x), rt::round(stride.y)});
}

/// Juggling and rebound: an ellipse that touches the dreamer, tilted by the heading.
void loop(flight& path, rt::instance& body, const rt::instance& player) {
    constexpr double juggling_start = 270;
    constexpr double rebound_start = 210;
    constexpr rt::vec2 juggling_radii{60, 80};
    constexpr rt::vec2 rebound_radii{100, 40};

    const bool juggling = path.motion_type == trajectory::juggling;
    // Juggling starts at 270, where both parts of the offset are zero, so the loop begins at its
    // anchor. Rebound starts at 210, about 13 ahead and 20 up for a factor of 1.
    if (!path.launched) path.phase = juggling ? juggling_start : rebound_start;
    // A larger loop is run through more slowly: speed 10 with factor 2 gives 5 degrees a frame.
    // The factor must not be zero.
    path.phase = rt::mod(path.phase + path.run_speed / path.move_factor, full_turn);
    body.angle = (path.phase + quarter_turn - path.move_angle) * path.move_dir;

    const double across = cos_degrees(path.phase);
    const double up = 1 + sin_degrees(path.phase);
    // The factor stretches only the height of the juggling loop, 160 at factor 1, and only the
    // length of the rebound loop, 200 at factor 1.
    const rt::vec2 level =
        juggling ? rt::vec2{juggling_radii.x * across, -path.move_factor * juggling_radii.y * up}
                 : rt::vec2{path.move_factor * rebound_radii.x * (1 + across), -rebound_radii.y * up};
    body.move_to(anchor(path, player) + mirrored(path, rt::rotated(level, -path.move_angle)));
}

} // namespace

void flight::step(rt::instance& body, const rt::instance& player) {
    switch (motion_type) {
    // This style is not moved here at all.
    case trajectory::random: break;
    case trajectory::straight: advance(*this, body); break;
    case trajectory::arcing: arc(*this, body); break;
    case trajectory::orbital: orbit(*this, body, player); break;
    case trajectory::wavy: weave(*this, body); break;
    case trajectory::homing: home(*this, body, player); break;
    case trajectory::juggling:
    case trajectory::rebound: loop(*this, body, player); break;
    }
    // Set after the motion, because `loop` picks its starting phase while this is still false.
    launched = true;
}

// Each axis ends between -150 and 150: draws of 100 and 30 give 70.
void flight::wander_anew(rt::random_source& random) {
    constexpr int wander_range = 150;
    // The difference of two draws keeps most of them near the dreamer.
    for (double* offset : {&wander.x, &wander.y}) {
        *offset = random.integer(0, wander_range);
        *offset -= random.integer(0, wander_range);
    }
}

} // namespace nilo
