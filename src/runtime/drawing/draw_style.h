#pragma once

#include "runtime/drawing/colour.h"
#include "runtime/files/ids.h"
#include "runtime/geometry.h"

#include <optional>

// The options of the canvas's drawing calls, made to be written as `{.alpha = 0.5}`.
namespace rt {

/// Colours clockwise from the top left; a single colour converts to four alike.
struct corner_colours {
    colour top_left;
    colour top_right;
    colour bottom_right;
    colour bottom_left;

    constexpr corner_colours(colour all = white) : corner_colours(all, all, all, all) {}
    constexpr corner_colours(colour first, colour second, colour third, colour fourth)
        : top_left(first), top_right(second), bottom_right(third), bottom_left(fourth) {}
};

/// White at the top left and bottom right, `shade` at the other two corners.
constexpr corner_colours sheen(colour shade) {
    return {white, shade, white, shade};
}

struct sprite_style {
    vec2 scale{1, 1};
    double angle = 0;
    colour tint = white; ///< Multiplies the picture.
    double alpha = 1;
};

struct shape_style {
    corner_colours colours{}; ///< A circle or line runs from the first colour to the second.
    double alpha = 1;
    bool outline = false; ///< A rim of one pixel in place of the filling.
};

enum class align { left, centre, right };
enum class vertical_align { top, middle, bottom };

struct text_style {
    font_id font{};                   ///< None: the canvas's current font.
    std::optional<rt::align> align{}; ///< Unset: the canvas's current alignment.
    corner_colours colours{};         ///< They span the whole text.
    double alpha = 1;
    vec2 scale{1, 1};
    double angle = 0;
    double wrap_width = 0; ///< Before scaling; 0 breaks lines only at '\n'.
    double row_height = 0; ///< Before scaling; 0 is the font's own.
    bool outlined = false; ///< Draws this one text through the outline shader.
};

enum class blend_mode {
    normal,
    add,
    subtract, ///< Darkens what lies under it: white makes black, black changes nothing.
    replace   ///< Blending off: alpha is copied too.
};

/// The off-screen pictures that drawing can be composed on.
enum class surface {
    shared, ///< 1024 x 1024.
    hud     ///< 256 x 256.
};

constexpr int surface_count = 2;

constexpr int side_of(surface which) {
    return which == surface::shared ? 1024 : 256;
}

} // namespace rt
