/*
 * Finds a place by walking the legs until the wanted part of the length is used up; a journey
 * turns pixels per frame into such shares.
 */
#include "runtime/world/path.h"

#include "runtime/files/assets.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace rt {

path::path(std::vector<vec2> points) : points_(std::move(points)) {
    for (std::size_t leg = 1; leg < points_.size(); ++leg)
        length_ += distance(points_[leg - 1], points_[leg]);
}

vec2 path::at(double share) const {
    double left = std::clamp(share, 0.0, 1.0) * length_;
    for (std::size_t leg = 1; leg < points_.size(); ++leg) {
        const vec2 from = points_[leg - 1];
        const double leg_length = distance(from, points_[leg]);
        // A leg without length never passes this test, so it is skipped rather than divided by.
        if (left < leg_length) return from + (points_[leg] - from) * (left / leg_length);
        left -= leg_length;
    }
    return points_.empty() ? vec2{} : points_.back();
}

void path::shift(vec2 by) {
    for (vec2& point : points_) point += by;
}

path baked_path(const catalogue& assets, path_id id) {
    const path_asset* found = assets.find(id);
    return found ? path(found->points) : path();
}

bool path_journey::advance() {
    const double end = speed < 0 ? 0 : 1;
    // A speed of 5 on a route of 200 adds 0.025. A route without length arrives at once.
    position = route.length() > 0 ? std::clamp(position + speed / route.length(), 0.0, 1.0) : end;
    return position == end;
}

} // namespace rt
