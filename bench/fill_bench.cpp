// Filling by hand on the CPU, one thread, without a window: the title's rippling sky, a frame's worth,
// 367,200 pixels.

#include "platform/cpu_fill.h"
#include "runtime/shaders.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

/// The title's view, and a page of texels that differ from their neighbours, tiled over it as the sky is.
constexpr int view_width = 680;
constexpr int view_height = 540;
constexpr int page_side = 2048;
constexpr int tile_side = 128;
constexpr rt::vec2 title_centre{340, 280};

/// `state.range(0)`: smoothed; `state.range(1)`: tinted grey, as the dreamer is.
void rippled_sky(benchmark::State& state) {
    std::vector<std::uint32_t> page(static_cast<std::size_t>(page_side) * page_side);
    std::uint32_t mixed = 1;
    for (std::uint32_t& texel : page) {
        mixed = mixed * 1664525U + 1013904223U; // Any sequence does, so long as neighbours differ.
        texel = 0xFF000000U | (mixed >> 8);
    }
    std::vector<std::uint32_t> view(static_cast<std::size_t>(view_width) * view_height);
    const platform::pixel_view source{page.data(), page_side, page_side, page_side};
    const platform::pixel_view target{view.data(), view_width, view_height, view_width};
    const float shade = state.range(1) != 0 ? 0.5F : 1.0F;
    double phase = 0;
    for ([[maybe_unused]] auto pass : state) {
        const rt::shader ripple = rt::ripple_shader{.phase = phase, .centre = title_centre};
        const platform::fill_state filling{.source = source,
                                           .effect = &ripple,
                                           .smooth = state.range(0) != 0,
                                           .limits = {0, 0, tile_side, tile_side}};
        for (int top = 0; top < view_height; top += tile_side)
            for (int left = 0; left < view_width; left += tile_side) {
                std::array<platform::fill_corner, 4> corners{};
                constexpr std::array<int, 4> across{0, 1, 1, 0};
                constexpr std::array<int, 4> down{0, 0, 1, 1};
                for (std::size_t corner = 0; corner < corners.size(); ++corner) {
                    const double x = left + across[corner] * tile_side;
                    const double y = top + down[corner] * tile_side;
                    corners[corner] = {x, y, x, y, x - left, y - top, {shade, shade, shade, shade}};
                }
                platform::fill_quad(filling, corners, target, {0, view_height});
            }
        benchmark::DoNotOptimize(view.data());
        phase = phase < 313 ? phase + 1 : 0;
    }
}
BENCHMARK(rippled_sky)
    ->ArgNames({"smooth", "tinted"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
