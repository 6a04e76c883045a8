#include "platform/drawing/cpu/cpu_ripple_avx2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <vector>

namespace {

/// Where one pixel of a run reads its texel, one at a time, in the steps that the narrower loops take.
std::pair<float, float> swayed(const platform::avx2::ripple_run& run, int pixel) {
    const auto offset = static_cast<float>(pixel);
    const float outward_x = run.x + run.step_x * offset - run.centre_x;
    const float outward_y = run.y + run.step_y * offset - run.centre_y;
    const float reach = std::sqrt(std::max(outward_x * outward_x + outward_y * outward_y, 1.0F));
    const float place = reach * run.steps_per_pixel;
    const auto step = std::min(static_cast<int>(place), run.sway_steps - 2);
    const float part = place - static_cast<float>(step);
    const float sway = run.sway[step] + (run.sway[step + 1] - run.sway[step]) * part;
    const float along = sway / reach;
    return {std::clamp(run.u + run.step_u * offset + outward_x * along, run.left, run.right),
            std::clamp(run.v + run.step_v * offset + outward_y * along, run.top, run.bottom)};
}

bool same_bits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Eight pixels at a time, the ripple must take each pixel to the texel that one at a time takes it to, to the
// bit, in runs of any length and from any first pixel; and copying the opaque texels eight at a time must
// leave the pixels and the texels still to blend as one at a time would.
TEST(wide_ripple, sways_and_copies_each_pixel_as_one_at_a_time) {
    if (!platform::avx2::ripples_here()) GTEST_SKIP() << "the processor has no AVX2";
    std::mt19937 random(61);
    std::uniform_real_distribution<float> anywhere(-50, 250);
    std::uniform_real_distribution<float> sway(-3, 3);
    std::vector<float> table(600);
    for (float& step : table) step = sway(random);

    constexpr int side = 40;
    std::vector<std::uint32_t> page(static_cast<std::size_t>(side) * side);
    std::uniform_int_distribution<std::uint32_t> texel(0, 0xFFFFFFFFU);
    // Some clear, some partly and most wholly opaque.
    for (std::uint32_t& each : page) {
        const auto kind = random() % 8;
        each = kind == 0 ? 0 : kind == 1 ? texel(random) & 0xFEFFFFFFU : texel(random) | 0xFF000000U;
    }
    const platform::pixel_view source{page.data(), side - 3, side - 2, side};

    for (const int length : {1, 7, 8, 9, 16, 23, 64}) {
        SCOPED_TRACE(length);
        const platform::avx2::ripple_run run{.u = anywhere(random) / 8 + 10,
                                             .v = anywhere(random) / 8 + 10,
                                             .x = anywhere(random),
                                             .y = anywhere(random),
                                             .step_u = 0.37F,
                                             .step_v = -0.11F,
                                             .step_x = 1.3F,
                                             .step_y = 0.2F,
                                             .centre_x = 100,
                                             .centre_y = 80,
                                             .sway = table.data(),
                                             .sway_steps = static_cast<int>(table.size()),
                                             .steps_per_pixel = 4,
                                             .left = 0.5F,
                                             .right = side - 3.5F,
                                             .top = 0.5F,
                                             .bottom = side - 2.5F};
        const int first = length * 3;
        std::vector<float> us(static_cast<std::size_t>(length) + 1, -1);
        std::vector<float> vs(static_cast<std::size_t>(length) + 1, -1);
        platform::avx2::sway_run(run, first, length, us.data(), vs.data());
        EXPECT_EQ(us.back(), -1) << "written beyond the run";
        // One pixel more than the run, which must stay as it was.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(length) + 1, 0x12345678U);
        std::vector<std::uint32_t> expected = pixels;
        std::vector<std::uint32_t> left(static_cast<std::size_t>(length));
        const bool any_left =
            platform::avx2::copy_opaque(source, us.data(), vs.data(), length, pixels.data(), left.data());
        bool to_blend = false;
        for (int pixel = 0; pixel < length; ++pixel) {
            const auto [u, v] = swayed(run, first + pixel);
            const auto at = static_cast<std::size_t>(pixel);
            EXPECT_TRUE(same_bits(us[at], u) && same_bits(vs[at], v)) << "pixel " << pixel;
            const std::uint32_t read = source.row(std::min(
                static_cast<int>(v), source.height - 1))[std::min(static_cast<int>(u), source.width - 1)];
            if (read >> 24 == 0xFF)
                expected[at] = read;
            else
                EXPECT_EQ(left[at], read) << "pixel " << pixel << " is left to blend";
            to_blend = to_blend || (read >> 24 != 0xFF && read != 0);
            if (left[at] >> 24 == 0xFF) pixels[at] = left[at];
        }
        EXPECT_EQ(pixels, expected);
        EXPECT_EQ(any_left, to_blend);
    }
}

} // namespace
