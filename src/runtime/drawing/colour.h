#pragma once

#include <cstdint>

namespace rt {

struct colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const colour&) const = default;
};

/// A colour written as 0xRRGGBB.
constexpr colour rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}

/// From 0, black, to 255 and above, white.
constexpr colour grey(int level) {
    const auto part = static_cast<std::uint8_t>(level < 255 ? level : 255);
    return {part, part, part};
}

inline constexpr colour white = rgb(0xFFFFFF);
inline constexpr colour black = rgb(0x000000);

/// Hue, saturation and value each run from 0 to 255; the hue wraps.
colour hsv(double hue, double saturation, double value);

/// `from` at an amount of 0, `to` at 1.
colour mix(colour from, colour to, double amount);

} // namespace rt
