#include "runtime/drawing/colour.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace rt {
namespace {

constexpr double full = 255;

std::uint8_t channel(double level) {
    return static_cast<std::uint8_t>(round(std::clamp(level, 0.0, full)));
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
