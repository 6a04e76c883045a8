/*
 * Converts images between cairo's pixel order and the bytes of an atlas page, encodes them as PNG,
 * and opens cairo surfaces and painters directly on their memory.
 */
#include "bake/image.h"

#include <cstring>

namespace bake {
namespace {

constexpr int bytes_per_pixel = sizeof(std::uint32_t);

// Alpha and green stay put while the other two trade places: 0xFF112233 becomes 0xFF332211, which
// a little-endian machine stores as 11 22 33 FF. Swapping twice gives the pixel back, so both
// directions share this.
constexpr std::uint32_t swap_red_and_blue(std::uint32_t pixel) {
    return (pixel & 0xFF00FF00U) | (pixel >> 16 & 0xFFU) | (pixel & 0xFFU) << 16;
}

} // namespace

std::string to_texels(const image& source) {
    std::vector<std::uint32_t> swapped = source.pixels;
    for (std::uint32_t& pixel : swapped) pixel = swap_red_and_blue(pixel);
    return {reinterpret_cast<const char*>(swapped.data()), swapped.size() * bytes_per_pixel};
}

image from_texels(const std::uint8_t* texels, int width, int height) {
    image result(width, height);
    std::memcpy(result.pixels.data(), texels, result.pixels.size() * bytes_per_pixel);
    for (std::uint32_t& pixel : result.pixels) pixel = swap_red_and_blue(pixel);
    return result;
}

std::string to_png(image& source) {
    // Cairo hands the PNG over in pieces, so each call adds to the string passed as `file`.
    const auto append = [](void* file, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string file;
    cairo_surface_write_to_png_stream(surface_of(source).get(), append, &file);
    return file;
}

surface surface_of(image& target) {
    auto* const bytes = reinterpret_cast<unsigned char*>(target.pixels.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, target.width, target.height,
                                                target.width * bytes_per_pixel),
            cairo_surface_destroy};
}

painter painter_of(image& target) {
    // cairo_create takes its own reference to the surface, so the temporary handle may go at the
    // end of this statement.
    return {cairo_create(surface_of(target).get()), cairo_destroy};
}

} // namespace bake
