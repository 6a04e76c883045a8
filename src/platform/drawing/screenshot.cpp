/*
 * Reads a frame back from OpenGL, writes it as a PNG through libpng, and measures how far two such
 * pictures differ.
 */
#include "platform/drawing/screenshot.h"

#include "platform/device_error.h"

#include <epoxy/gl.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace platform {

screenshot screenshot::take(rt::vec2 size, bool bottom_up) {
    screenshot shot{static_cast<int>(size.x), static_cast<int>(size.y), {}};
    const auto width = static_cast<std::size_t>(shot.width);
    std::vector<std::array<std::uint8_t, 4>> stored(width * shot.height);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, stored.data());

    shot.pixels.reserve(stored.size());
    for (int y = 0; y < shot.height; ++y) {
        // OpenGL hands over the bottom row first, so a bottom-up picture is read in reverse: of 3
        // rows, y 0 takes stored row 2.
        const std::span row = std::span(stored).subspan((bottom_up ? shot.height - 1 - y : y) * width, width);
        for (const auto& pixel : row) shot.pixels.push_back({pixel[0], pixel[1], pixel[2]});
    }
    return shot;
}

void screenshot::save_png(const std::string& path) const {
    // libpng reads the pixels as plain bytes, three to a pixel, so padding in the colour type
    // would skew the image.
    static_assert(sizeof(rt::colour) == 3);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) == 0)
        throw device_error("cannot write " + path + ": " + image.message);
}

// The early return for unequal sizes also keeps the loop from indexing one picture by the other's
// length.
picture_difference compare(const screenshot& a, const screenshot& b) {
    picture_difference found{.pixels = std::max(a.width * a.height, b.width * b.height)};
    if (a.width != b.width || a.height != b.height) {
        found.pixels_apart = found.pixels;
        found.worst = 255;
        return found;
    }
    for (std::size_t at = 0; at < a.pixels.size(); ++at) {
        const rt::colour one = a.pixels[at];
        const rt::colour other = b.pixels[at];
        // The worst channel decides, not the sum: (10, 20, 30) against (10, 50, 31) is 30 apart
        // and counts, while a difference of exactly 24 doesn't.
        const int apart = std::max({std::abs(one.red - other.red), std::abs(one.green - other.green),
                                    std::abs(one.blue - other.blue)});
        found.worst = std::max(found.worst, apart);
        if (apart > picture_difference::levels_alike) ++found.pixels_apart;
    }
    return found;
}

} // namespace platform
