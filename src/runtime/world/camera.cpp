/*
 * Slides the view along each axis just far enough to hold a point inside the border.
 */
#include "runtime/world/camera.h"

#include <algorithm>
#include <cmath>

namespace rt {

void camera::keep_in_view(vec2 point, const rect& limits) {
    const auto follow = [](double start, double length, double margin, double at, double low, double high) {
        start = std::min(std::max(start, at + margin - length), at - margin);
        // The lower limit is applied last, so a room smaller than the view stays at its left or
        // top edge.
        return std::floor(std::max(std::min(start, high - length), low));
    };
    position = {follow(position.x, size.x, border.x, point.x, limits.left, limits.right),
                follow(position.y, size.y, border.y, point.y, limits.top, limits.bottom)};
}

} // namespace rt
