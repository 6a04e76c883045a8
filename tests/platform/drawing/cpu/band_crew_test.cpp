#include "platform/drawing/cpu/band_crew.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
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

// Frames one after another, each with the bands' work it took, and whether the frame after it is shared.
TEST(sharing_choice, shares_only_while_the_frames_take_long) {
    struct step {
        std::chrono::nanoseconds work;
        int frames;
        bool shares_after;
    };
    const struct {
        const char* name;
        std::vector<step> steps;
    } cases[] = {
        {"light frames are drawn alone from the first weighed", {{milliseconds(3), 1, false}}},
        {"heavy frames stay shared", {{milliseconds(12), 10, true}}},
        {"one slow frame among light ones brings no helpers",
         {{milliseconds(2), 5, false}, {milliseconds(30), 1, false}, {milliseconds(2), 1, false}}},
        {"frames that grow heavy are shared within a few",
         {{milliseconds(2), 5, false}, {milliseconds(20), 3, false}, {milliseconds(20), 1, true}}},
        {"and light again, alone", {{milliseconds(20), 5, true}, {milliseconds(2), 8, false}}},
        {"at the line exactly, alone", {{platform::sharing_choice::alone_up_to, 1, false}}},
    };
    for (const auto& each : cases) {
        platform::sharing_choice choice;
        EXPECT_TRUE(choice.shares()) << each.name << ": before any frame is weighed";
        for (const step& next : each.steps)
            for (int frame = 0; frame < next.frames; ++frame) choice.note_frame(next.work);
        EXPECT_EQ(choice.shares(), each.steps.back().shares_after) << each.name;
    }
}

// The crew's own weighing: bands that cost next to nothing are drawn by the asking thread alone, and bands
// that keep the processor busy are shared out again.
TEST(band_crew, draws_light_frames_alone_and_shares_heavy_ones) {
    platform::band_crew crew(1);
    constexpr int bands = 4;
    const auto threads_of_a_frame = [&](milliseconds each_band) {
        std::array<std::thread::id, bands> drawn_by{};
        crew.run(bands, [&](int band) {
            // Busy, as drawing is: a thread asleep costs the processor nothing.
            const auto until = std::chrono::steady_clock::now() + each_band;
            while (std::chrono::steady_clock::now() < until) {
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
