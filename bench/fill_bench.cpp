// Filling by hand on the CPU, one thread, without a window: the title's rippling sky, a frame's worth,
// 367,200 pixels, and the story's particles, a frame's worth of them.

#include "platform/drawing/cpu/cpu_fill.h"
#include "platform/drawing/cpu/cpu_scale.h"
#include "runtime/drawing/shaders.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace {

/// The title's view, and a page of texels that differ from their neighbours, tiled over it as the sky is: a
/// texel a pixel, more of them than the cache holds, scrolling down a few pixels a frame.
constexpr int view_width = 680;
constexpr int view_height = 540;
constexpr int page_side = 2048;
constexpr int tile_width = 640;
constexpr int tile_height = 480;
constexpr int scroll_a_frame = 5;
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
                                           .limits = {0, 0, tile_width, tile_height}};
        const int scrolled = static_cast<int>(phase) * scroll_a_frame % tile_height;
        for (int top = scrolled - tile_height; top < view_height; top += tile_height)
            for (int left = 0; left < view_width; left += tile_width) {
                std::array<platform::fill_corner, 4> corners{};
                constexpr std::array<int, 4> across{0, 1, 1, 0};
                constexpr std::array<int, 4> down{0, 0, 1, 1};
                for (std::size_t corner = 0; corner < corners.size(); ++corner) {
                    const double x = left + across[corner] * tile_width;
                    const double y = top + down[corner] * tile_height;
                    corners[corner] = {x, y, x, y, x - left, y - top, {shade, shade, shade, shade}};
                }
                platform::fill_quad(filling, corners, target, {0, view_height}, {0, target.width});
            }
        benchmark::DoNotOptimize(view.data());
        phase = phase < 313 ? phase + 1 : 0;
    }
}
BENCHMARK(rippled_sky)
    ->ArgNames({"smooth", "tinted"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

/// The story's busiest frames: 7,000 particles of a 64-texel sprite, a soft disk, each shrunk to a tenth to
/// a half, tinted on its way from white to dark blue and faded with its age, sampled nearest, some 2.5
/// million pixels drawn over the view.
void story_particles(benchmark::State& state) {
    constexpr int sprite_side = 64;
    constexpr int particles = 7000;
    std::vector<std::uint32_t> page(static_cast<std::size_t>(page_side) * page_side);
    const platform::pixel_view atlas{page.data(), page_side, page_side, page_side};
    for (int y = 0; y < sprite_side; ++y)
        for (int x = 0; x < sprite_side; ++x) {
            const double from_centre = std::hypot(x + 0.5 - sprite_side / 2.0, y + 0.5 - sprite_side / 2.0);
            const auto alpha = static_cast<std::uint32_t>(std::max(0.0, 255 * (1 - from_centre / 31)));
            atlas.row(y)[x] = alpha * 0x01010101U;
        }
    std::vector<std::uint32_t> view(static_cast<std::size_t>(view_width) * view_height, 0xFF102040U);
    const platform::pixel_view target{view.data(), view_width, view_height, view_width};
    const platform::pixel_view sprite{page.data(), sprite_side, sprite_side, page_side};
    std::mt19937 random(1742);
    std::uniform_real_distribution<double> across(0, view_width);
    std::uniform_real_distribution<double> down(0, view_height);
    std::uniform_real_distribution<double> size(0.1, 0.5);
    std::uniform_int_distribution<int> level(0, 255);
    std::vector<platform::scaled_picture> drawn;
    std::vector<std::pair<platform::band, platform::band>> where;
    for (int each = 0; each < particles; ++each) {
        const double scale = size(random);
        const rt::vec2 corner{across(random), down(random)};
        const auto back = platform::way_back_of(corner, {scale, 0}, {0, scale});
        if (!back) continue;
        const auto blue = static_cast<std::uint8_t>(level(random));
        drawn.push_back(
            {.source = sprite,
             .back = *back,
             .alpha = static_cast<std::uint8_t>(level(random)),
             .tint = {static_cast<std::uint8_t>(blue / 2), static_cast<std::uint8_t>(blue / 2), blue}});
        const auto from = [](double at) { return static_cast<int>(std::ceil(at - 0.5)); };
        const double side = scale * sprite_side;
        where.push_back({{std::max(0, from(corner.x)), std::min(view_width, from(corner.x + side))},
                         {std::max(0, from(corner.y)), std::min(view_height, from(corner.y + side))}});
    }
    // In bands of rows, as the renderer shares them out, so that a band's pixels stay in the cache.
    constexpr int bands = 16;
    for ([[maybe_unused]] auto pass : state) {
        for (int band = 0; band < bands; ++band) {
            const int top = view_height * band / bands;
            const int bottom = view_height * (band + 1) / bands;
            for (std::size_t each = 0; each < drawn.size(); ++each) {
                const auto [columns, rows] = where[each];
                platform::draw_scaled(drawn[each], target, columns,
                                      {std::max(rows.top, top), std::min(rows.bottom, bottom)});
            }
        }
        benchmark::DoNotOptimize(view.data());
    }
}
BENCHMARK(story_particles)->Unit(benchmark::kMillisecond);

} // namespace
