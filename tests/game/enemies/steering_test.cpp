/*
 * Calls two motion helpers directly, with no world: turn_toward for single turns, and
 * triangle_wave frame by frame through advance. Both wave tests loop on the wave's own direction,
 * so their counts include the frames on which it turns.
 */
#include "game/enemies/steering.h"

#include <gtest/gtest.h>

namespace nilo {
namespace {

TEST(steering, a_heading_turns_at_most_five_degrees_and_is_never_wrapped) {
    struct turn {
        double heading;
        rt::vec2 target;
        double expected;
    };
    // The y axis points down, so a target 100 across and 2 up lies at atan(0.02), about 1.146
    // degrees, which is under the limit of 5.
    const turn cases[] = {{0, {100, -2}, 1.1457628381751035}, // a small turn is taken whole
                          {0, {0, -100}, 5},                  // up is counterclockwise
                          {0, {0, 100}, -5},
                          {355, {100, 0}, 360},  // across zero, the short way round
                          {720, {-100, 0}, 725}, // straight behind turns counterclockwise
                          {-30, {100, 100}, -35}};
    for (const turn& each : cases)
        EXPECT_NEAR(turn_toward(each.heading, {0, 0}, each.target), each.expected, 1e-9) << each.heading;
}

TEST(steering, a_bob_rests_one_frame_at_each_end) {
    triangle_wave bob{.low = -10, .high = 10, .step = 1};
    int frames = 0;
    int rests = 0;
    // Ten steps up, a rest, twenty down, a rest and ten up make 42 frames. The direction in the
    // condition passes over the zero met on the way down.
    do {
        if (bob.advance() == 0) ++rests;
        ++frames;
    } while (bob.value != 0 || bob.direction != 1);
    EXPECT_EQ(frames, 42);
    EXPECT_EQ(rests, 2);
}

TEST(steering, a_pulse_from_outside_its_bounds_closes_in_and_then_swings_between_them) {
    triangle_wave pulse{.low = 1.5, .high = 2, .step = 0.05, .value = 0.3};
    int growing = 0;
    // From 0.3 to 2 is 34 steps of 0.05, and the direction turns on the 35th call.
    while (pulse.direction > 0) {
        pulse.advance();
        ++growing;
    }
    EXPECT_EQ(pulse.value, 2) << "it stops exactly at its bound";
    EXPECT_EQ(growing, 35);
    double lowest = 2;
    for (int frame = 0; frame < 100; ++frame) {
        pulse.advance();
        lowest = std::min(lowest, pulse.value);
    }
    EXPECT_NEAR(lowest, 1.5, 1e-9) << "a sum of steps may end a hair beyond its bound, for one frame";
}

} // namespace
} // namespace nilo
