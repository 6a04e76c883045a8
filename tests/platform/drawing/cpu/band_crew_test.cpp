#include "platform/drawing/cpu/band_crew.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace {

// Runs follow one another closely, so that a helper that wakes late for one run meets the next.
TEST(band_crew, does_every_band_of_every_run_once) {
    platform::band_crew crew(3);
    constexpr int most_bands = 9;
    for (int run = 0; run < 3000; ++run) {
        const int bands = run % (most_bands + 1);
        std::array<std::atomic<int>, most_bands> done{};
        crew.run(bands, [&](int band) { ++done.at(static_cast<std::size_t>(band)); });
        for (int band = 0; band < most_bands; ++band)
            ASSERT_EQ(done[static_cast<std::size_t>(band)], band < bands ? 1 : 0)
                << "run " << run << ", band " << band;
    }
}

using std::chrono::milliseconds;

using platform::sharing_choice;

// Frames' costs, in tenths of the line past which frames are shared.
std::chrono::nanoseconds tenths(int count) {
    return sharing_choice::alone_up_to * count / 10;
}

// Frames one after another, each with what its bands take drawn alone and shared (sharing costs more), and
// whether the frame after them is shared.
TEST(sharing_choice, shares_only_while_the_frames_take_long) {
    struct step {
        std::chrono::nanoseconds alone;
        std::chrono::nanoseconds shared;
        int frames;
        bool shares_after;
    };
    const struct {
        const char* name;
        std::vector<step> steps;
    } cases[] = {
        {"light frames are drawn alone from the first weighed", {{tenths(3), tenths(4), 1, false}}},
        {"frames far past the line stay shared", {{tenths(24), tenths(29), 100, true}}},
        {"one slow frame among light ones brings no helpers",
         {{tenths(2), tenths(3), 5, false},
          {tenths(36), tenths(43), 1, false},
          {tenths(2), tenths(3), 1, false}}},
        {"frames that grow heavy are shared within a few",
         {{tenths(2), tenths(3), 5, false},
          {tenths(24), tenths(29), 3, false},
          {tenths(24), tenths(29), 1, true}}},
        {"and light again, alone within a dozen",
         {{tenths(24), tenths(29), 5, true}, {tenths(2), tenths(3), 12, false}}},
        {"at the line exactly, alone", {{tenths(10), tenths(10), 1, false}}},
        {"shared just past the line but light enough alone: tried alone, and kept so",
         {{tenths(11), tenths(12), 4, true},
          {tenths(8), tenths(11), sharing_choice::tried_every, false},
          {tenths(8), tenths(11), 50, false}}},
    };
    for (const auto& each : cases) {
        sharing_choice choice;
        EXPECT_TRUE(choice.shares()) << each.name << ": before any frame is weighed";
        for (const step& next : each.steps)
            for (int frame = 0; frame < next.frames; ++frame)
                choice.note_frame(choice.shares() ? next.shared : next.alone);
        EXPECT_EQ(choice.shares(), each.steps.back().shares_after) << each.name;
    }
}

// Frames past the line either way: tried alone now and then while their shared cost is within reach of it,
// never beyond that.
TEST(sharing_choice, tries_alone_seldom_and_only_within_reach) {
    const auto frames_alone = [](std::chrono::nanoseconds alone, std::chrono::nanoseconds shared) {
        sharing_choice choice;
        int drawn_alone = 0;
        constexpr int frames = (sharing_choice::tried_every + 1) * 20;
        for (int frame = 0; frame < frames; ++frame) {
            drawn_alone += choice.shares() ? 0 : 1;
            choice.note_frame(choice.shares() ? shared : alone);
        }
        return drawn_alone;
    };
    EXPECT_EQ(frames_alone(tenths(12), tenths(13)), 20) << "one frame in each round of tries";
    EXPECT_EQ(frames_alone(tenths(14), sharing_choice::tried_alone_up_to + tenths(1)), 0);
}

/// What the calling thread has had of the processor.
std::chrono::nanoseconds processor_time() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The crew's own weighing: bands that cost next to nothing are drawn by the asking thread alone, and bands
// that keep the processor busy are shared out again.
TEST(band_crew, draws_light_frames_alone_and_shares_heavy_ones) {
    platform::band_crew crew(1);
    constexpr int bands = 4;
    const auto threads_of_a_frame = [&](milliseconds each_band) {
        std::array<std::thread::id, bands> drawn_by{};
        crew.run(bands, [&](int band) {
            // Busy, as drawing is, for that much of the processor's time: the crew weighs what a thread had
            // of it, so a band counted by the wall's clock would weigh less on a loaded machine.
            const std::chrono::nanoseconds until = processor_time() + each_band;
            while (processor_time() < until) {
            }
            drawn_by.at(static_cast<std::size_t>(band)) = std::this_thread::get_id();
        });
        crew.end_frame();
        int others = 0;
        for (const std::thread::id& each : drawn_by) others += each != std::this_thread::get_id() ? 1 : 0;
        return others;
    };
    EXPECT_EQ(crew.threads(), 2);
    // Enough light frames to outweigh a first one that the machine happened to hold up.
    for (int frame = 0; frame < 24; ++frame) threads_of_a_frame(milliseconds(0));
    EXPECT_EQ(crew.threads(), 1);
    EXPECT_EQ(threads_of_a_frame(milliseconds(0)), 0) << "a light frame's bands all on the asking thread";
    for (int frame = 0; frame < 4; ++frame) threads_of_a_frame(milliseconds(10));
    EXPECT_EQ(crew.threads(), 2) << "four bands of 10 ms a frame are past the line";
}

} // namespace
