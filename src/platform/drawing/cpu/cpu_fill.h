#pragma once

#include "runtime/drawing/draw_list.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// Drawing on the CPU, pixel by pixel, for what the compositing library can't do for us: colours that vary
// over a quad, tints, the effects, the subtracting blend and quads that aren't parallelograms. It follows
// OpenGL's rules: a quad is two triangles, a pixel is drawn when its centre is inside, and texels are read
// as the shaders read them.
namespace platform {

/// 32-bit pixels, 0xAARRGGBB, premultiplied; rows `stride` pixels apart.
struct pixel_view {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    bool empty() const { return pixels == nullptr; }
};

/// The rows that one thread draws, from `top` up to `bottom`.
struct band {
    int top = 0;
    int bottom = 0;
};

inline band intersection(band a, band b) {
    return {std::max(a.top, b.top), std::min(a.bottom, b.bottom)};
}

/// What a batch's quads are drawn with.
struct fill_state {
    pixel_view source;
    pixel_view pattern; ///< The texture shader's.
    rt::rect pattern_square;
    const rt::shader* effect = nullptr;
    rt::blend_mode blend = rt::blend_mode::normal;
    bool smooth = false;
    rt::rect limits; ///< What the ripple may read.
};

/// A quad's corner, clockwise from the top left.
struct fill_corner {
    double x = 0; ///< In the target's pixels.
    double y = 0;
    double place_x = 0; ///< In drawing coordinates, for the effects.
    double place_y = 0;
    double u = 0; ///< In the source's texels.
    double v = 0;
    std::array<float, 4> colour{}; ///< Premultiplied, 0 to 1.
};

/// Draws the part of a quad that lies within `rows` and `columns` of `target`.
void fill_quad(const fill_state& state, const std::array<fill_corner, 4>& corners, const pixel_view& target,
               band rows, band columns);

} // namespace platform
