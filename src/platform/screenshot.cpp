/*
 * Reads the window's pixels back from GL as RGB, and writes them to a PNG file through libpng's
 * simplified interface.
 */
#include "platform/screenshot.h"

#include "platform/device_error.h"

#include <epoxy/gl.h>
#include <png.h>

#include <array>

namespace platform {

screenshot screenshot::take(rt::vec2 drawable_size) {
    screenshot shot{static_cast<int>(drawable_size.x), static_cast<int>(drawable_size.y), {}};
    const auto width = static_cast<std::size_t>(shot.width);
    std::vector<std::array<std::uint8_t, 4>> bottom_up(width * shot.height);
    // Framebuffer 0 is the window's own, and it stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());

    shot.pixels.reserve(bottom_up.size());
    // GL gives the bottom row first, so rows are copied from the last: of three, 2, 1, 0. Testing
    // before the decrement ends the unsigned count at 0.
    for (std::size_t row = shot.height; row-- > 0;) {
        for (std::size_t column = 0; column < width; ++column) {
            const auto& pixel = bottom_up[row * width + column];
            shot.pixels.push_back({pixel[0], pixel[1], pixel[2]});
        }
    }
    return shot;
}

void screenshot::save_png(const std::string& path) const {
    // libpng reads the vector as packed bytes, three to a pixel.
    static_assert(sizeof(rt::colour) == 3);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) == 0)
        throw device_error("cannot write " + path + ": " + image.message);
}

} // namespace platform
