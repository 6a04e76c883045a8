#include "platform/drawing/cpu/band_crew.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>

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

} // namespace
