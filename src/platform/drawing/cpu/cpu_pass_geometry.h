#pragma once

#include "platform/drawing/cpu/cpu_fill.h"
#include "runtime/drawing/draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

// Where a quad or a pass's clear falls in its target's pixels: what both drawing a pass and weighing how much
// of it is worth drawing reckon by the same sums.
namespace platform {

/// Whether a quad is a rectangle standing square to the target's rows and columns.
inline bool is_square(rt::quad_vertices corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    for (const rt::vertex& corner : corners)
        if ((corner.x != left && corner.x != right) || (corner.y != top && corner.y != bottom)) return false;
    // Opposite corners apart both ways, and the next one apart only one way: a rectangle, not a line.
    return corners[0].x != corners[2].x && corners[0].y != corners[2].y && corners[1].x != corners[3].x &&
           corners[1].y != corners[3].y && (corners[0].x == corners[1].x) != (corners[0].y == corners[1].y);
}

/// The pixels that lie wholly within a square quad, in pixels of the target: its rows, and its columns
/// within the target; none for other quads.
inline std::optional<std::pair<band, band>> pixels_covered(rt::quad_vertices corners, rt::vec2 scale,
                                                           int width) {
    if (!is_square(corners)) return std::nullopt;
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return std::pair{
        band{static_cast<int>(std::ceil(top * scale.y)), static_cast<int>(std::floor(bottom * scale.y))},
        intersection(
            {static_cast<int>(std::ceil(left * scale.x)), static_cast<int>(std::floor(right * scale.x))},
            {0, width})};
}

/// The pixels of a pass's clear, in its target's pixels.
inline std::pair<band, band> pixels_cleared(const rt::pass& pass, int width, int height) {
    if (pass.clear_opaque) return {{0, height}, {0, width}};
    const rt::rect& area = pass.cleared;
    return {intersection({static_cast<int>(area.top), static_cast<int>(area.bottom)}, {0, height}),
            intersection({static_cast<int>(area.left), static_cast<int>(area.right)}, {0, width})};
}

/// The rows that a quad touches, in pixels of the target.
inline band rows_touched(rt::quad_vertices corners, rt::vec2 scale) {
    const auto [top, bottom] = std::minmax(
        {corners[0].y * scale.y, corners[1].y * scale.y, corners[2].y * scale.y, corners[3].y * scale.y});
    return {static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(bottom))};
}

/// The rows that a pass's clear touches: none, as a band from the target's height to 0, for no clear.
inline band rows_touched(const rt::pass& pass, int height) {
    if (pass.cleared.empty()) return {height, 0};
    if (pass.clear_opaque) return {0, height};
    return {static_cast<int>(std::floor(pass.cleared.top)), static_cast<int>(std::ceil(pass.cleared.bottom))};
}

inline band hull(band a, band b) {
    return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

} // namespace platform
