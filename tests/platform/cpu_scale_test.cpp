/*
 * Draws random pictures scaled, mirrored or turned, once with pixman and once with each
 * hand-written loop that runs here, and compares the results pixel by pixel. Every drawing starts
 * from its own copy of one random target, so a difference can only come from the drawing itself.
 * Both sides take the same target-to-source matrix, filter, strength, blend and rectangle.
 */
#include "platform/cpu_scale.h"
#include "platform/owned.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace {

using platform::scaled_blend;
using image = platform::owned<pixman_image_t, pixman_image_unref>;

// Rows lie one after another without padding. Both `view` and `wrapped` point into `pixels`, so
// the picture must outlive them; the one takes its row length in pixels, the other in bytes.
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
        // The texels start as zero, so skipping one leaves it clear; 85 of 256 levels do.
        if (level(random) < 85) continue;
        const std::uint32_t alpha = level(random);
        texel = alpha << 24;
        // Scaling by alpha keeps each colour at or below it, as premultiplied texels need: level
        // 200 under alpha 100 gives 78.
        for (int shift = 0; shift < 24; shift += 8) texel |= (level(random) * alpha / 255) << shift;
    }
    return made;
}

// A negative scale mirrors about `corner`: 23 texels at -1.5 from x 60.5 reach left to 26.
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
    const std::map<platform::scaled_loop, const char*> loop_names{
        {platform::scaled_loop::avx2, "256-bit"},
        {platform::scaled_loop::sse2, "128-bit"},
        {platform::scaled_loop::plain, "plain"},
    };
    const std::vector<scaled_case> cases{
        {"a puff, enlarged and faded", {10.3, 7.6}, {1.37, 1.37}, 0, false, 77, scaled_blend::over, false},
        {"the same, smoothed", {10.3, 7.6}, {1.37, 1.37}, 0, true, 77, scaled_blend::over, false},
        {"mirrored and squashed", {60.5, 3.25}, {-1.5, 0.6}, 0, true, 255, scaled_blend::over, false},
        {"upside down, nearest", {4, 50.5}, {2.2, -1.1}, 0, false, 255, scaled_blend::over, false},
        {"added, smoothed", {-5.7, -3.1}, {3.1, 2.4}, 0, true, 200, scaled_blend::add, false},
        {"a background, replaced", {0, 0}, {1.75, 1.75}, 0, false, 255, scaled_blend::replace, false},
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
        // Where one texel's step right and one step down lead on the target. With scale 1.6 by 1.2
        // and turn 0.5 they are about (1.40, 0.77) and (-0.58, 1.05).
        const rt::vec2 across{each.scale.x * std::cos(each.turn), each.scale.x * std::sin(each.turn)};
        const rt::vec2 down{-each.scale.y * std::sin(each.turn), each.scale.y * std::cos(each.turn)};
        const auto back = platform::way_back_of(each.corner, across, down);
        ASSERT_TRUE(back.has_value());
        // An exact comparison will do, since the sine of a zero turn is exactly zero and leaves no
        // slant.
        ASSERT_EQ(platform::is_upright(*back), each.turn == 0);

        picture by_library = target;
        const pixman_format_code_t format = each.opaque_target ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
        {
            // These images borrow the pixels of both pictures, and the block lets go of them
            // before the comparison.
            const image from = source.wrapped(PIXMAN_a8r8g8b8);
            pixman_transform fixed{};
            for (std::size_t row = 0; row < 2; ++row)
                for (std::size_t column = 0; column < 3; ++column)
                    fixed.matrix[row][column] = (*back)[row][column];
            // The rest of the last row is already zero, so this one entry completes the affine
            // matrix.
            fixed.matrix[2][2] = pixman_fixed_1;
            pixman_image_set_transform(from.get(), &fixed);
            pixman_image_set_filter(from.get(), each.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                                    nullptr, 0);
            // Past its bounds an upright picture goes on with its edge texels, while a turned one
            // reads as clear there and so leaves the target alone.
            pixman_image_set_repeat(from.get(), each.turn == 0 ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
            // Times 257 widens 8 bits to 16 exactly: 255 becomes 65535, and 77 becomes 19789.
            const pixman_color_t through_colour{0, 0, 0, static_cast<std::uint16_t>(each.alpha * 257)};
            const image through(each.alpha == 255 ? nullptr
                                                  : pixman_image_create_solid_fill(&through_colour));
            const image into = by_library.wrapped(format);
            const pixman_op_t op = each.blend == scaled_blend::over  ? PIXMAN_OP_OVER
                                   : each.blend == scaled_blend::add ? PIXMAN_OP_ADD
                                                                     : PIXMAN_OP_SRC;
            // The source offset equals the target's, so the matrix is fed true target coordinates;
            // with 0, 0 the picture would land 5 right and 4 down.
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
            // An opaque target's top byte carries no alpha, so it may differ.
            const std::uint32_t compared = each.opaque_target ? 0x00FFFFFFU : 0xFFFFFFFFU;
            // The whole target is compared, so a write outside columns 5 to 54 or rows 4 to 43
            // shows too.
            for (int y = 0; y < target.height; ++y)
                for (int x = 0; x < target.width; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * target.width + x;
                    ASSERT_EQ(by_hand.pixels[at] & compared, by_library.pixels[at] & compared)
                        << loop_names.at(loop) << " loop at " << x << ", " << y;
                }
        }
    }
}

} // namespace
