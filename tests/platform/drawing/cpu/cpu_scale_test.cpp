#include "platform/drawing/cpu/cpu_scale.h"
#include "platform/drawing/cpu/cpu_tint.h"
#include "platform/owned.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace {

using platform::scaled_blend;
using image = platform::owned<pixman_image_t, pixman_image_unref>;

struct picture {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;

    platform::pixel_view view() { return {pixels.data(), width, height, width}; }
    image wrapped(pixman_format_code_t format) {
        return image(pixman_image_create_bits_no_clear(format, width, height, pixels.data(),
                                                       width * static_cast<int>(sizeof(std::uint32_t))));
    }
};

/// Premultiplied texels, a third of them clear, as the edges of smoke are.
picture random_picture(int width, int height, std::mt19937& random) {
    picture made{std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height), width, height};
    std::uniform_int_distribution<std::uint32_t> level(0, 255);
    for (std::uint32_t& texel : made.pixels) {
        if (level(random) < 85) continue;
        const std::uint32_t alpha = level(random);
        texel = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8) texel |= (level(random) * alpha / 255) << shift;
    }
    return made;
}

/// `source` as the library resamples it through `back`: clamped at its edges upright, clear beyond them
/// turned.
image resampled_by_library(picture& source, const platform::way_back& back, bool smooth) {
    image from = source.wrapped(PIXMAN_a8r8g8b8);
    pixman_transform fixed{};
    for (std::size_t row = 0; row < 2; ++row)
        for (std::size_t column = 0; column < 3; ++column) fixed.matrix[row][column] = back[row][column];
    fixed.matrix[2][2] = pixman_fixed_1;
    pixman_image_set_transform(from.get(), &fixed);
    pixman_image_set_filter(from.get(), smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(from.get(), platform::is_upright(back) ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    return from;
}

/// A solid colour for the library, from 8 bits a channel.
image solid(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    const auto wide = [](std::uint8_t level) { return static_cast<std::uint16_t>(level * 257); };
    const pixman_color_t colour{wide(red), wide(green), wide(blue), wide(alpha)};
    return image(pixman_image_create_solid_fill(&colour));
}

/// Every pixel the same; the window's alpha is not kept, so it is not compared there.
testing::AssertionResult same_pixels(const picture& by_hand, const picture& by_library, bool opaque_target) {
    const std::uint32_t compared = opaque_target ? 0x00FFFFFFU : 0xFFFFFFFFU;
    for (int y = 0; y < by_hand.height; ++y)
        for (int x = 0; x < by_hand.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * by_hand.width + x;
            if ((by_hand.pixels[at] & compared) != (by_library.pixels[at] & compared))
                return testing::AssertionFailure() << "at " << x << ", " << y << ": " << by_hand.pixels[at]
                                                   << " in place of " << by_library.pixels[at];
        }
    return testing::AssertionSuccess();
}

const char* name_of(platform::scaled_loop loop) {
    switch (loop) {
    case platform::scaled_loop::avx2: return "256-bit";
    case platform::scaled_loop::sse2: return "128-bit";
    case platform::scaled_loop::plain: return "plain";
    case platform::scaled_loop::best: break;
    }
    return "best";
}

struct scaled_case {
    const char* what;
    rt::vec2 corner; ///< Where the picture's top left lands.
    rt::vec2 scale;
    double turn; ///< In radians, clockwise on the screen.
    bool smooth;
    std::uint8_t alpha;
    scaled_blend blend;
    bool opaque_target;
};

// The compositing library draws scaled pictures too, and both renderers are held to what it draws; the
// hand-written loop must match it to the bit, in each width of registers that the processor has and without.
TEST(scaled_pictures, are_drawn_as_the_compositing_library_draws_them) {
    const std::vector<scaled_case> cases{
        {"a puff, enlarged and faded", {10.3, 7.6}, {1.37, 1.37}, 0, false, 77, scaled_blend::over, false},
        {"the same, smoothed", {10.3, 7.6}, {1.37, 1.37}, 0, true, 77, scaled_blend::over, false},
        {"mirrored and squashed", {60.5, 3.25}, {-1.5, 0.6}, 0, true, 255, scaled_blend::over, false},
        {"upside down, nearest", {4, 50.5}, {2.2, -1.1}, 0, false, 255, scaled_blend::over, false},
        {"added, smoothed", {-5.7, -3.1}, {3.1, 2.4}, 0, true, 200, scaled_blend::add, false},
        {"a background, replaced", {0, 0}, {1.75, 1.75}, 0, false, 255, scaled_blend::replace, false},
        {"a background, shrunk into the window",
         {0, 0},
         {0.8, 0.8},
         0,
         false,
         255,
         scaled_blend::replace,
         true},
        {"replaced, smoothed, into the window",
         {1.5, 2},
         {1.3, 0.9},
         0,
         true,
         128,
         scaled_blend::replace,
         true},
        {"over the window, shrunk", {2.2, 1.9}, {0.45, 0.7}, 0, true, 255, scaled_blend::over, true},
        {"turned, faded", {20.5, 3.3}, {1.6, 1.2}, 0.5, false, 90, scaled_blend::over, false},
        {"turned the other way and mirrored, added",
         {8.2, 30.7},
         {-1.3, 1.1},
         -1.1,
         false,
         255,
         scaled_blend::add,
         false},
    };
    std::mt19937 random(14);
    for (const scaled_case& each : cases) {
        SCOPED_TRACE(each.what);
        picture source = random_picture(23, 17, random);
        const picture target = random_picture(64, 48, random);
        const rt::vec2 across{each.scale.x * std::cos(each.turn), each.scale.x * std::sin(each.turn)};
        const rt::vec2 down{-each.scale.y * std::sin(each.turn), each.scale.y * std::cos(each.turn)};
        const auto back = platform::way_back_of(each.corner, across, down);
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(platform::is_upright(*back), each.turn == 0);

        picture by_library = target;
        const pixman_format_code_t format = each.opaque_target ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
        {
            const image from = resampled_by_library(source, *back, each.smooth);
            const image through = each.alpha == 255 ? image(nullptr) : solid(0, 0, 0, each.alpha);
            const image into = by_library.wrapped(format);
            const pixman_op_t op = each.blend == scaled_blend::over  ? PIXMAN_OP_OVER
                                   : each.blend == scaled_blend::add ? PIXMAN_OP_ADD
                                                                     : PIXMAN_OP_SRC;
            pixman_image_composite32(op, from.get(), through.get(), into.get(), 5, 4, 0, 0, 5, 4, 50, 40);
        }
        for (const platform::scaled_loop loop : platform::scaled_loops_here()) {
            picture by_hand = target;
            platform::draw_scaled({.source = source.view(),
                                   .back = *back,
                                   .smooth = each.smooth,
                                   .alpha = each.alpha,
                                   .blend = each.blend,
                                   .opaque_target = each.opaque_target},
                                  by_hand.view(), {5, 55}, {4, 44}, loop);
            EXPECT_TRUE(same_pixels(by_hand, by_library, each.opaque_target)) << name_of(loop) << " loop";
        }
    }
}

// The widest loop draws a row's last few pixels as its last eight, over the eight before them, and on the
// window leaves a wholly clear eight alone: for rows of every length, and a stretch of texels that aren't
// clear anywhere in them, the pixels must come to what the plain loop draws, and those beyond the row stay
// as they were.
TEST(scaled_pictures, rows_of_every_length_end_as_the_plain_loop_ends_them) {
    constexpr int longest = 35;
    // Each row of the picture is clear but for one stretch of pixels: at the start or the end of a row,
    // across where eights meet, a single pixel.
    const std::vector<std::pair<int, int>> stretches{
        {0, longest}, {0, 3}, {5, 9}, {7, 8}, {8, 17}, {15, 17}, {20, 24}, {23, 31}, {30, longest}, {34, 35}};
    const int rows = static_cast<int>(stretches.size());
    std::mt19937 random(35);
    std::uniform_int_distribution<std::uint32_t> level(1, 255);
    picture below = random_picture(longest + 8, rows, random);
    for (const int step : {1, 2, 3}) {
        picture source{std::vector<std::uint32_t>(static_cast<std::size_t>(longest) * step * rows),
                       longest * step, rows};
        for (int y = 0; y < rows; ++y)
            for (int x = stretches[y].first * step; x < stretches[y].second * step; ++x) {
                const std::uint32_t alpha = level(random);
                source.pixels[static_cast<std::size_t>(y * source.width + x)] =
                    alpha << 24 | (level(random) * alpha / 255) << 16 | (level(random) * alpha / 255);
            }
        const auto back = platform::way_back_of({0, 0}, {1.0 / step, 0}, {0, 1});
        ASSERT_TRUE(back.has_value());
        for (const bool window : {false, true})
            for (const scaled_blend blend : {scaled_blend::over, scaled_blend::add})
                for (const auto& [alpha, tint] : {std::pair{std::uint8_t{255}, rt::white},
                                                  std::pair{std::uint8_t{170}, rt::rgb(0x3080FF)}})
                    for (int count = 1; count <= longest; ++count) {
                        SCOPED_TRACE(testing::Message() << count << " pixels, a texel every " << step
                                                        << (window ? ", on the window" : ""));
                        const platform::scaled_picture drawn{.source = source.view(),
                                                             .back = *back,
                                                             .alpha = alpha,
                                                             .blend = blend,
                                                             .opaque_target = window,
                                                             .tint = tint};
                        picture by_plain = below;
                        platform::draw_scaled(drawn, by_plain.view(), {0, count}, {0, rows},
                                              platform::scaled_loop::plain);
                        for (const platform::scaled_loop loop : platform::scaled_loops_here()) {
                            picture by_loop = below;
                            platform::draw_scaled(drawn, by_loop.view(), {0, count}, {0, rows}, loop);
                            ASSERT_TRUE(same_pixels(by_loop, by_plain, window)) << name_of(loop) << " loop";
                        }
                    }
    }
}

TEST(scaled_pictures, upright_find_their_way_back_as_any_picture_does) {
    // Particles' sizes, mirrored ones, a doubling and the squashed-flat and far-off pictures that have no
    // way back, at corners on whole pixels, halves and the hairs either side.
    const std::vector<double> steps{0.1875, 0.3, 1.0 / 3, 0.5, 1.37, 2, -0.6, -1.0 / 7, 0, 1e-6};
    const std::vector<double> places{0, 0.5, 0.5 - 1e-9, 0.5 + 1e-9, 17.25, 123.7, 679.99, -3.3, 9000, 4e5};
    for (const double across : steps)
        for (const double down : steps)
            for (const double x : places)
                for (const double y : {places[1], places[4], places[6], places[7]}) {
                    const rt::vec2 corner{x, y};
                    SCOPED_TRACE(testing::Message() << across << " x " << down << " at " << x << ", " << y);
                    EXPECT_EQ(platform::upright_way_back_of(corner, across, down),
                              platform::way_back_of(corner, {across, 0}, {0, down}));
                }
}

// Each loop works the tint and the fade out by sums of its own; for every channel level, every level of tint
// and every fade they must come to what the plain loop draws, one channel at a time as the library does, and
// so must the blend over what lies below. A row of every level is drawn, tinted a different level in each
// channel, over pixels that shift along from one drawing to the next.
TEST(tinted_pictures, tinted_and_faded_come_to_the_plain_loop_at_every_level) {
    constexpr int levels = 256;
    picture row{std::vector<std::uint32_t>(levels), levels, 1};
    for (int level = 0; level < levels; ++level)
        row.pixels[static_cast<std::size_t>(level)] = level * 0x01010101U;
    const auto back = platform::way_back_of({0, 0}, {1, 0}, {0, 1});
    ASSERT_TRUE(back.has_value());
    const auto level_of = [](int level) { return static_cast<std::uint8_t>(std::min(level, levels - 1)); };
    picture below{std::vector<std::uint32_t>(levels), levels, 1};
    int drawings = 0;
    for (int fade = 0; fade < levels; ++fade)
        for (int tint = 0; tint < levels; tint += 3) {
            const platform::scaled_picture drawn{
                .source = row.view(),
                .back = *back,
                .alpha = static_cast<std::uint8_t>(fade),
                .tint = {level_of(tint), level_of(tint + 1), level_of(tint + 2)}};
            for (int at = 0; at < levels; ++at)
                below.pixels[static_cast<std::size_t>(at)] = (at + drawings) % levels * 0x01010101U;
            ++drawings;
            picture by_plain = below;
            platform::draw_scaled(drawn, by_plain.view(), {0, levels}, {0, 1}, platform::scaled_loop::plain);
            for (const platform::scaled_loop loop : platform::scaled_loops_here()) {
                picture by_loop = below;
                platform::draw_scaled(drawn, by_loop.view(), {0, levels}, {0, 1}, loop);
                ASSERT_TRUE(same_pixels(by_loop, by_plain, false))
                    << name_of(loop) << " loop, fade " << fade << ", tint from " << tint;
            }
        }
}

struct lit_case {
    const char* what;
    rt::vec2 corner;
    rt::vec2 scale; ///< Or none, for a picture that sits on whole pixels as it is.
    double turn;
    std::uint8_t alpha;
    bool opaque_target;
};

// The library draws the tint effect over in three passes: the picture's shadow, its colours through the
// light channel by channel, and the glow through its alpha. A copy of the picture lit once and drawn over
// in one step, sampled nearest or not resampled at all, must come to the same pixels.
TEST(lit_pictures, drawn_over_once_are_their_shadow_light_and_glow_in_turn) {
    const std::vector<lit_case> cases{
        {"a flash on an enlarged sprite", {10.3, 7.6}, {1.37, 1.37}, 0, 255, false},
        {"mirrored and shrunk, faded", {60.5, 3.25}, {-1.5, 0.6}, 0, 140, false},
        {"turned, on the window", {20.5, 3.3}, {1.6, 1.2}, 0.5, 255, true},
        {"turned and faded", {8.2, 30.7}, {1.3, 1.1}, -1.1, 90, false},
        {"as it is, faded, on the window", {7, 5}, {}, 0, 200, true},
    };
    std::mt19937 random(21);
    std::uniform_int_distribution<int> level(0, 255);
    const auto byte = [&](int most) { return static_cast<std::uint8_t>(level(random) * most / 255); };
    for (const lit_case& each : cases) {
        SCOPED_TRACE(each.what);
        picture source = random_picture(23, 17, random);
        const picture target = random_picture(64, 48, random);
        // The vertex's colours are premultiplied by its alpha; the glow may reach beyond full.
        const std::array<std::uint8_t, 3> light{byte(each.alpha), byte(each.alpha), byte(each.alpha)};
        const std::array<std::uint8_t, 3> glow{byte(255), byte(255), byte(255)};
        const bool resampled = each.scale != rt::vec2{};
        std::optional<platform::way_back> back;
        if (resampled) {
            back = platform::way_back_of(
                each.corner, {each.scale.x * std::cos(each.turn), each.scale.x * std::sin(each.turn)},
                {-each.scale.y * std::sin(each.turn), each.scale.y * std::cos(each.turn)});
            ASSERT_TRUE(back.has_value());
        }
        // The pixels drawn are those from 5, 4 on; unresampled, the picture is offset to its corner.
        const int source_x = resampled ? 5 : 5 - static_cast<int>(each.corner.x);
        const int source_y = resampled ? 4 : 4 - static_cast<int>(each.corner.y);
        const pixman_format_code_t format = each.opaque_target ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;

        picture by_library = target;
        {
            const image from =
                resampled ? resampled_by_library(source, *back, false) : source.wrapped(PIXMAN_a8r8g8b8);
            const image into = by_library.wrapped(format);
            const image through = each.alpha == 255 ? image(nullptr) : solid(0, 0, 0, each.alpha);
            const image lights = solid(light[0], light[1], light[2], each.alpha);
            pixman_image_set_component_alpha(lights.get(), 1);
            const image glows = solid(glow[0], glow[1], glow[2], 0);
            pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, from.get(), through.get(), into.get(), source_x,
                                     source_y, 0, 0, 5, 4, 50, 40);
            pixman_image_composite32(PIXMAN_OP_ADD, from.get(), lights.get(), into.get(), source_x, source_y,
                                     0, 0, 5, 4, 50, 40);
            pixman_image_composite32(PIXMAN_OP_ADD, glows.get(), from.get(), into.get(), 0, 0, source_x,
                                     source_y, 5, 4, 50, 40);
        }

        platform::tinted_copies copies;
        copies.begin_pass();
        const auto in_texel_order = [](const std::array<std::uint8_t, 3>& colour, std::uint8_t alpha) {
            return static_cast<std::uint32_t>(alpha) << 24 | static_cast<std::uint32_t>(colour[0]) << 16 |
                   static_cast<std::uint32_t>(colour[1]) << 8 | colour[2];
        };
        const platform::tinted_copy& copy = copies.lit(
            source.view(), {0, 0, 23, 17}, 0, {in_texel_order(light, each.alpha), in_texel_order(glow, 0)});
        picture lit{copy.texels, copy.width, copy.height};
        if (!resampled) {
            picture by_hand = target;
            const image from = lit.wrapped(PIXMAN_a8r8g8b8);
            const image into = by_hand.wrapped(format);
            pixman_image_composite32(PIXMAN_OP_OVER, from.get(), nullptr, into.get(), source_x, source_y, 0,
                                     0, 5, 4, 50, 40);
            EXPECT_TRUE(same_pixels(by_hand, by_library, each.opaque_target));
            continue;
        }
        for (const platform::scaled_loop loop : platform::scaled_loops_here()) {
            picture by_hand = target;
            platform::draw_scaled({.source = lit.view(), .back = *back, .opaque_target = each.opaque_target},
                                  by_hand.view(), {5, 55}, {4, 44}, loop);
            EXPECT_TRUE(same_pixels(by_hand, by_library, each.opaque_target)) << name_of(loop) << " loop";
        }
    }
}

// A particle's tint changes with its age, so its texels are tinted as they are read rather than copied
// first: each loop must draw what it draws from a copy tinted beforehand, read through the same window of
// the page. The source is a piece of a larger page, its rows further apart than it is wide, as on an atlas.
TEST(tinted_pictures, tinted_as_read_are_drawn_as_from_a_tinted_copy) {
    const std::vector<scaled_case> cases{
        {"a particle, shrunk and faded", {10.3, 7.6}, {0.31, 0.27}, 0, false, 150, scaled_blend::over, false},
        {"enlarged, on the window", {3.5, 2.2}, {1.9, 2.3}, 0, false, 255, scaled_blend::over, true},
        {"smoothed and mirrored", {60.5, 3.25}, {-1.5, 0.6}, 0, true, 200, scaled_blend::over, false},
        {"turned, added", {20.5, 3.3}, {1.6, 1.2}, 0.5, false, 255, scaled_blend::add, false},
    };
    const std::vector<rt::colour> tints{rt::rgb(0x8080FF), rt::rgb(0x000080), rt::rgb(0xFEFF01)};
    std::mt19937 random(30);
    for (const scaled_case& each : cases) {
        SCOPED_TRACE(each.what);
        picture page = random_picture(31, 25, random);
        const platform::pixel_view piece{page.pixels.data() + 3 * 31 + 4, 23, 17, 31};
        const picture target = random_picture(64, 48, random);
        const auto back = platform::way_back_of(
            each.corner, {each.scale.x * std::cos(each.turn), each.scale.x * std::sin(each.turn)},
            {-each.scale.y * std::sin(each.turn), each.scale.y * std::cos(each.turn)});
        ASSERT_TRUE(back.has_value());
        for (const rt::colour tint : tints) {
            picture copied{std::vector<std::uint32_t>(static_cast<std::size_t>(23) * 17), 23, 17};
            for (int y = 0; y < 17; ++y)
                platform::tint_texels(piece.row(y),
                                      copied.pixels.data() + static_cast<std::ptrdiff_t>(y) * 23, 23, tint);
            const platform::scaled_picture from_copy{.source = copied.view(),
                                                     .back = *back,
                                                     .smooth = each.smooth,
                                                     .alpha = each.alpha,
                                                     .blend = each.blend,
                                                     .opaque_target = each.opaque_target};
            platform::scaled_picture as_read = from_copy;
            as_read.source = piece;
            as_read.tint = tint;
            for (const platform::scaled_loop loop : platform::scaled_loops_here()) {
                picture by_copy = target;
                picture by_reading = target;
                platform::draw_scaled(from_copy, by_copy.view(), {5, 55}, {4, 44}, loop);
                platform::draw_scaled(as_read, by_reading.view(), {5, 55}, {4, 44}, loop);
                EXPECT_TRUE(same_pixels(by_reading, by_copy, each.opaque_target)) << name_of(loop) << " loop";
                EXPECT_NE(by_copy.pixels, target.pixels);
            }
        }
    }
}

} // namespace
