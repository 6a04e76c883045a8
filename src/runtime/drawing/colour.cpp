#include "runtime/drawing/colour.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace rt {
namespace {

constexpr double full = 255;

/// Adding this to a level from 0 to 255 leaves a double no bits for a fraction, so that it rounds the level
/// to the nearest whole, halves to the even, as `round` does.
constexpr double no_fraction = 4503599627370496.0; // 2^52

/// A level rounded into a channel. The sum rounds as `round` would, without its call to the library, which
/// keeps and restores the processor's floating-point state each time: every particle mixes its colour every
/// frame.
std::uint8_t channel(double level) {
    return static_cast<std::uint8_t>((std::clamp(level, 0.0, full) + no_fraction) - no_fraction);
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
    return {level(5), level(3), level(1)};
}

colour mix(colour from, colour to, double amount) {
    const auto blend = [amount](double a, double b) { return channel(a + (b - a) * amount); };
    return {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue)};
}

} // namespace rt
