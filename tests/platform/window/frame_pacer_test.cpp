/*
 * Runs a frame pacer on made-up time, so a minute passes without waiting. The loop waits until a
 * step is due, takes the steps, spends 3 ms on work and goes on to the next refresh.
 */
#include "platform/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::frame_pacer;
using moment = frame_pacer::clock::time_point;

TEST(frame_pacer, holds_sixty_steps_a_second_on_any_display) {
    // The last rate stands for no vsync at all.
    for (const double hertz : {24.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0, 1e6}) {
        const auto refresh = std::chrono::nanoseconds(static_cast<long>(1e9 / hertz));
        moment now;
        frame_pacer pacer(now);
        int steps = 0;
        while (now < moment(60s)) {
            now = std::max(now, pacer.due());
            // At 24 Hz a refresh spans 2.5 steps, so one call must at times return several.
            steps += pacer.take_steps(now);
            now += 3ms;
            now += refresh - now.time_since_epoch() % refresh;
        }
        EXPECT_NEAR(steps, 3600, 3) << hertz << " Hz";
    }
}

TEST(frame_pacer, forgets_a_stall) {
    frame_pacer pacer(moment{});
    // Five seconds hold 300 steps, but one is given and the rest are dropped.
    EXPECT_EQ(pacer.take_steps(moment(5s)), 1);
    EXPECT_EQ(pacer.take_steps(moment(5s + 1ms)), 0);
}

} // namespace
