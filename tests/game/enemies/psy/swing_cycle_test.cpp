/*
 * Steps a bare swing cycle, without a world, and checks at which frame each phase of an arm begins
 * and where its angle and scale end. run_cycle plays the owner's part: it passes on whether the
 * arm is armed, as told by the out and slack events, and once the cycle is warping it calls shrink
 * until nothing is left. Both senses of turning have to keep the same timetable.
 */
#include "game/enemies/psy/swing_cycle.h"

#include <gtest/gtest.h>

namespace nilo::psy {
namespace {

/// The frames, counted from the first growth, at which one undisturbed cycle reaches each milestone.
struct milestones {
    int grown = 0; ///< The last frame of growth.
    int out = 0;
    int swiping = 0;
    int slack = 0;
    int pulled_in = 0;
    int gone = 0; ///< The first frame that finds nothing left to shrink.
};

milestones run_cycle(const swing_arm& arm, swing_cycle& cycle) {
    milestones seen;
    bool armed = false;
    // The bound ends a cycle that never finishes; milestones not reached then stay 0 and fail the
    // comparison.
    for (int frame = 1; frame < 1000; ++frame) {
        if (cycle.warping) {
            if (cycle.shrink(arm)) {
                seen.gone = frame;
                break;
            }
            continue;
        }
        // Both states are read before the step, so that a change is booked on the frame that made
        // it.
        const bool was_growing = cycle.growing(arm);
        const bool was_swiping = cycle.swiping;
        switch (cycle.step(arm, armed)) {
        case swing_event::out:
            armed = true;
            seen.out = frame;
            break;
        case swing_event::slack:
            armed = false;
            seen.slack = frame;
            break;
        case swing_event::pulled_in: seen.pulled_in = frame; break;
        case swing_event::none: break;
        }
        if (was_growing && !cycle.growing(arm)) seen.grown = frame;
        if (!was_swiping && cycle.swiping) seen.swiping = frame;
    }
    return seen;
}

// Growth takes length over growth step: 3 / 0.06 = 50 frames, 1 / 0.04 = 25. The outer arm needs
// 51 for 5 / 0.1, as fifty added tenths fall just short of 5 in floating point. The next phases
// last alike for each arm (11, 30, 28 and 13 frames), and shrinking takes as long as growing plus
// the frame that finds nothing left.
TEST(swing_cycle, every_arm_keeps_its_own_timetable_and_turns_one_hundred_and_sixty_degrees) {
    struct row {
        const char* arm_of;
        swing_arm arm;
        milestones expected;
    };
    // The boss's swiping and inner tentacles, its outer ones, and the teletentacle.
    const row rows[] = {
        {"swiping", {3, 0.06}, {50, 61, 91, 119, 132, 183}},
        {"inside", {2, 0.04}, {50, 61, 91, 119, 132, 183}},
        {"outside", {5, 0.1}, {51, 62, 92, 120, 133, 185}},
        {"teletentacle", {1, 0.04, 1}, {25, 36, 66, 94, 107, 133}},
    };
    for (const auto& [arm_of, arm, expected] : rows) {
        for (const int dir : {1, -1}) {
            swing_cycle cycle{.swipe_dir = dir};
            const milestones seen = run_cycle(arm, cycle);
            EXPECT_EQ(seen.grown, expected.grown) << arm_of;
            EXPECT_EQ(seen.out, expected.out) << arm_of;
            EXPECT_EQ(seen.swiping, expected.swiping) << arm_of;
            EXPECT_EQ(seen.slack, expected.slack) << arm_of;
            EXPECT_EQ(seen.pulled_in, expected.pulled_in) << arm_of;
            EXPECT_EQ(seen.gone, expected.gone) << arm_of;
            EXPECT_NEAR(cycle.angle, 160 * dir, 1e-9) << arm_of;
            EXPECT_EQ(cycle.y_offset, 0) << arm_of;
        }
    }
}

TEST(swing_cycle, an_arm_reaches_twice_its_width_and_mirrors_with_its_sense_of_turning) {
    for (const swing_arm arm : {swing_arm{3, 0.06}, swing_arm{5, 0.1}, swing_arm{2, 0.04}}) {
        swing_cycle cycle{.swipe_dir = -1};
        while (cycle.growing(arm)) cycle.step(arm, false);
        EXPECT_DOUBLE_EQ(cycle.scale.x, -2);
        EXPECT_EQ(cycle.scale.y, arm.length);
    }
}

} // namespace
} // namespace nilo::psy
