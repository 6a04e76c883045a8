#pragma once

#include "runtime/files/ids.h"
#include "runtime/geometry.h"

#include <variant>

// The pixel effects and their parameters. Points are in the coordinates of the drawing they affect.
namespace rt {

struct no_shader {
    bool operator==(const no_shader&) const = default;
};

/// A dark rim, one texel wide, around each glyph.
struct outline_shader {
    bool operator==(const outline_shader&) const = default;
};

/// Pulls colours toward (red, green, blue), each 0 to 1, by `strength`; keeps alpha.
struct tint_shader {
    double red = 0;
    double green = 0;
    double blue = 0;
    double strength = 0;

    bool operator==(const tint_shader&) const = default;
};

/// Clear at `origin` and behind it, whole from `endpoint` on.
struct alpha_shader {
    vec2 origin{};
    vec2 endpoint{};

    bool operator==(const alpha_shader&) const = default;
};

/// Bands of colour that travel along `direction` as `phase`, an animation frame, grows.
struct rainbow_shader {
    double phase = 0;
    vec2 direction{0, 1};

    bool operator==(const rainbow_shader&) const = default;
};

/// Rings that spread from `centre`; they repeat when `phase` has grown by 314.
struct ripple_shader {
    double amplitude = 0.001; ///< 0.001 sways the picture by about two pixels.
    double frequency = 0.01;
    double phase = 0;
    vec2 centre{};

    bool operator==(const ripple_shader&) const = default;
};

/// Fills the shape of what is drawn with a repeating square of `texture`, scrolled by `move`.
struct texture_shader {
    static constexpr double square = 512;

    sprite_id texture{};
    vec2 move{};
    vec2 corner{}; ///< Of the square within the texture.

    bool operator==(const texture_shader&) const = default;
};

using shader = std::variant<no_shader, outline_shader, tint_shader, alpha_shader, rainbow_shader,
                            ripple_shader, texture_shader>;

} // namespace rt
