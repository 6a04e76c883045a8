#pragma once

#include "runtime/drawing/colour.h"
#include "runtime/geometry.h"

#include <string>
#include <vector>

namespace platform {

struct screenshot {
    int width = 0;
    int height = 0;
    std::vector<rt::colour> pixels; ///< Top row first.

    /// Reads the bound framebuffer.
    static screenshot take(rt::vec2 size, bool bottom_up);

    rt::colour at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    /// Throws `device_error` when the file can't be written.
    void save_png(const std::string& path) const;
};

/// How far two pictures of the same size lie apart.
struct picture_difference {
    /// A pixel whose every channel lies within this many levels of the other picture's is the same.
    static constexpr int levels_alike = 24;
    /// More may differ: where a halved picture's texel lies exactly between two, which one is read depends on
    /// each renderer's rounding, and so does which pixel an edge through a pixel's centre covers.
    static constexpr double share_allowed = 0.005;

    int pixels = 0;
    int pixels_apart = 0; ///< Those beyond `levels_alike`.
    int worst = 0;        ///< The greatest difference of a channel, in levels.

    bool within_tolerance() const { return pixels_apart <= pixels * share_allowed; }
};

/// Pictures of different sizes differ in every pixel.
picture_difference compare(const screenshot& a, const screenshot& b);

} // namespace platform
