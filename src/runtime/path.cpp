/*
 * Moves a traveller along straight legs: `advance` raises `progress` as a fraction of the whole
 * length, and `position` turns that fraction into a point.
 */
#include "runtime/path.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace rt {

path::path(std::vector<vec2> points, double pixels_per_frame)
    : speed(pixels_per_frame), points_(std::move(points)) {
    for (std::size_t leg = 1; leg < points_.size(); ++leg)
        length_ += distance(points_[leg - 1], points_[leg]);
}

vec2 path::position() const {
    double left = progress * length_;
    for (std::size_t leg = 1; leg < points_.size(); ++leg) {
        const vec2 from = points_[leg - 1];
        const double leg_length = distance(from, points_[leg]);
        // Unless `left` is negative, a zero-length leg fails this test, which avoids dividing by
        // zero.
        if (left < leg_length) return from + (points_[leg] - from) * (left / leg_length);
        left -= leg_length;
    }
    return points_.empty() ? vec2{} : points_.back();
}

bool path::advance() {
    // Clamping gives exactly 1 at the end, so the equality below holds.
    progress = length_ > 0 ? std::clamp(progress + speed / length_, 0.0, 1.0) : 1;
    return progress == 1;
}

} // namespace rt
