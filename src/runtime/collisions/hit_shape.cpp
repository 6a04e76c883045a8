/*
 * Works out turned rectangles and tests them. Turning stores an axis, half sizes and upright
 * bounds, from which the point and overlap tests then measure. Extents along an axis are compared
 * as reaches from a centre.
 */
#include "runtime/collisions/hit_shape.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace rt {
namespace {

double dot(vec2 a, vec2 b) {
    return a.x * b.x + a.y * b.y;
}

vec2 across(vec2 axis) {
    return {-axis.y, axis.x};
}

} // namespace

void hit_shape::turn(const rect& scaled, const vec2& middle, const vec2& origin, double angle) {
    turned_ = true;
    axis_ = polar(1, angle);
    half_size_ = vec2{scaled.width(), scaled.height()} * 0.5;
    // `reach_along` needs the flag, axis and half sizes set above; without the flag it would
    // measure the old bounds. A 4 by 2 box turned a quarter reaches 1 across and 2 down.
    const vec2 reach{reach_along({1, 0}), reach_along({0, 1})};
    bounds_ = rect{-reach.x, -reach.y, reach.x, reach.y}.moved(origin + rotated(middle, angle));
}

bool hit_shape::contains(vec2 point) const {
    if (!bounds_.contains(point)) return false;
    const vec2 offset = point - centre();
    return !turned_ || (std::abs(dot(offset, axis_)) <= half_size_.x &&
                        std::abs(dot(offset, across(axis_))) <= half_size_.y);
}

vec2 hit_shape::centre() const {
    // Turning keeps the bounds centred on the shape, so their middle is its own.
    return vec2{bounds_.left + bounds_.right, bounds_.top + bounds_.bottom} * 0.5;
}

double hit_shape::reach_along(vec2 axis) const {
    if (!turned_) return (std::abs(axis.x) * bounds_.width() + std::abs(axis.y) * bounds_.height()) / 2;
    return std::abs(dot(axis, axis_)) * half_size_.x + std::abs(dot(axis, across(axis_))) * half_size_.y;
}

bool hit_shape::parted_along_own_axes(const hit_shape& other) const {
    const vec2 offset = other.centre() - centre();
    const auto parted = [&](vec2 axis, double own_reach) {
        // Touching counts as parted: reaches of 2 and 3 with centres 5 apart don't overlap.
        return std::abs(dot(offset, axis)) >= own_reach + other.reach_along(axis);
    };
    return parted(axis_, half_size_.x) || parted(across(axis_), half_size_.y);
}

double gap(const rect& a, const rect& b) {
    return distance({}, {std::max({a.left - b.right, b.left - a.right, 0.0}),
                         std::max({a.top - b.bottom, b.top - a.bottom, 0.0})});
}

} // namespace rt
