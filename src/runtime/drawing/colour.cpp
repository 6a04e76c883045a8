#include "runtime/drawing/colour.h"

#include "runtime/numbers.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace rt {
namespace {

constexpr double full = 255;
constexpr unsigned channel_bits = 8;

/// Adding this to a level from 0 to 255 leaves a double no bits for a fraction, so that it rounds the level
/// to the nearest whole, halves to the even, as `round` does.
constexpr double no_fraction = 4503599627370496.0; // 2^52

/// A level rounded into a channel; not-a-number gives 0. The sum rounds as `round` would, without its call to
/// the library, which keeps and restores the processor's floating-point state each time: every particle mixes
/// its colour every frame.
std::uint32_t channel(double level) {
    level = level > 0 ? level : 0;
    level = level < full ? level : full;
    return static_cast<std::uint32_t>((level + no_fraction) - no_fraction);
}

/// Three channels put together in a register. Built a byte at a time, the colour went through memory and was
/// read back whole before the bytes had left, which the processor stalls on.
colour of_channels(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    static_assert(std::endian::native == std::endian::little, "red is the lowest byte");
    const std::uint32_t packed = red | green << channel_bits | blue << (2 * channel_bits);
    colour made;
    std::memcpy(static_cast<void*>(&made), &packed, sizeof made);
    return made;
}

} // namespace

colour hsv(double hue, double saturation, double value) {
    constexpr double sectors = 6;
    const double sector = wrap(hue, full) / full * sectors;
    const double chroma = value * std::clamp(saturation / full, 0.0, 1.0);
    const auto level = [&](double offset) {
        const double place = mod(offset + sector, sectors);
        return channel(value - chroma * std::clamp(std::min(place, 4 - place), 0.0, 1.0));
    };
    return of_channels(level(5), level(3), level(1));
}

colour mix(colour from, colour to, double amount) {
    const auto blend = [amount](double a, double b) { return channel(a + (b - a) * amount); };
    return of_channels(blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue));
}

} // namespace rt
