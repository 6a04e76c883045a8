#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bake {

/// Premultiplied 0xAARRGGBB pixels, row by row, as cairo draws them.
struct image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    image() = default;
    image(int columns, int rows) : width(columns), height(rows), pixels(std::size_t{1} * columns * rows) {}

    std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
    bool operator==(const image&) const = default;
};

/// To and from the RGBA bytes of an atlas page.
std::string to_texels(const image& source);
image from_texels(const std::uint8_t* texels, int width, int height);

std::string to_png(image& source);

using surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Both work straight on the image's pixels, so it must outlive them.
surface surface_of(image& target);
painter painter_of(image& target);

} // namespace bake
