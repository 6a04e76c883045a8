#pragma once

#include "platform/drawing/cpu/cpu_fill.h"
#include "runtime/drawing/colour.h"
#include "runtime/geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Drawing a picture at another size or turned, which is most of what a busy frame costs on the CPU: the
// smoke of a boss is some 1,400 scaled, tinted puffs over the game image. Each column's texels and weights
// are worked out once for the whole quad, each row of texels is mixed with the next once, and the blending
// is done four or eight pixels at a time in vector registers, clear texels passed over where that pays or
// keeps the window's alpha. The arithmetic is the compositing library's, to the bit, so either draws the
// same picture.
namespace platform {

/// The way back from the target's pixels to a picture's texels, in 16.16 fixed point, as the rows
/// `{across, down, along}` of an affine matrix: texel = matrix * (x, y, 1).
using way_back = std::array<std::array<std::int32_t, 3>, 2>;

/// The way back for a picture whose top-left corner lies at `corner` and whose texels step by `across` and
/// `down`, rounded to fixed point. None for a picture squashed flat or too far off to say in fixed point.
std::optional<way_back> way_back_of(rt::vec2 corner, rt::vec2 across, rt::vec2 down);

/// The same for a picture that stands upright, its texels stepping `across` to the right and `down`
/// downwards (either perhaps mirrored): to the bit as `way_back_of` works it out, with half its divisions.
std::optional<way_back> upright_way_back_of(rt::vec2 corner, double across, double down);

enum class scaled_blend { over, add, replace };

/// A picture and how it is drawn. Upright, either side perhaps mirrored, it is read clamped at the edges of
/// `source`, as OpenGL clamps at a page's; turned, it is clear beyond them, and only ever sampled nearest.
struct scaled_picture {
    pixel_view source;
    way_back back{};
    bool smooth = false;
    std::uint8_t alpha = 255; ///< The whole picture's, over its own.
    scaled_blend blend = scaled_blend::over;
    bool opaque_target = false; ///< The target's alpha is not kept, and reads as opaque.
    /// Scales each texel's colours as it is read, to the bit as a copy tinted first (cpu_tint.h) would.
    rt::colour tint = rt::white;
};

/// Whether `back` takes rows to rows and columns to columns.
bool is_upright(const way_back& back);

/// The loops that resample and blend, all of them the same arithmetic: eight pixels at a time in 256-bit
/// registers, four in 128-bit ones, or a channel at a time. The best one that the processor has is picked
/// once, when first drawn with.
enum class scaled_loop { best, avx2, sse2, plain };

/// The loops that this processor has, the best first.
std::vector<scaled_loop> scaled_loops_here();

/// Draws `picture` over the pixels of `target` within `columns` and `rows` (as bands: first, then one past
/// the last), each pixel sampled at its centre.
void draw_scaled(const scaled_picture& picture, const pixel_view& target, band columns, band rows,
                 scaled_loop loop = scaled_loop::best);

} // namespace platform
