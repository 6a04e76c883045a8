#pragma once

#include "runtime/geometry.h"

#include <algorithm>

namespace rt {

/// A rectangle in the room that may be turned. The default one is empty and touches nothing.
class hit_shape {
public:
    hit_shape() = default;
    explicit hit_shape(const rect& upright) : bounds_(upright) {}
    /// `mask` is relative to `origin`; it is scaled with sign, then turned about the origin.
    ///
    /// Made where it is asked for: out of line, the origin and the scale came in a coordinate to a register
    /// and were written out and read back in pairs, which the processor stalls on, once for every shape.
    hit_shape(const rect& mask, vec2 origin, vec2 scale, double angle) {
        const vec2 first{mask.left * scale.x, mask.top * scale.y};
        const vec2 second{mask.right * scale.x, mask.bottom * scale.y};
        const rect scaled{std::min(first.x, second.x), std::min(first.y, second.y),
                          std::max(first.x, second.x), std::max(first.y, second.y)};
        if (angle == 0 || scaled.empty())
            bounds_ = scaled.moved(origin);
        else
            turn(scaled, (first + second) * 0.5, origin, angle);
    }

    /// The smallest upright area around the shape.
    const rect& bounds() const { return bounds_; }

    bool contains(vec2 point) const;
    bool overlaps(const hit_shape& other) const {
        if (!bounds_.overlaps(other.bounds_) || bounds_.empty() || other.bounds_.empty()) return false;
        return !(turned_ && parted_along_own_axes(other)) &&
               !(other.turned_ && other.parted_along_own_axes(*this));
    }

private:
    /// Turns `scaled`, whose middle is `middle`, relative to `origin`, by `angle` about it.
    void turn(const rect& scaled, const vec2& middle, const vec2& origin, double angle);
    vec2 centre() const;
    /// Half the shape's extent along a unit axis.
    double reach_along(vec2 axis) const;
    bool parted_along_own_axes(const hit_shape& other) const;

    rect bounds_;
    bool turned_ = false;
    vec2 axis_;      ///< The turned x axis, of length 1.
    vec2 half_size_; ///< Along the turned axes.
};

/// The distance between two areas; 0 when they touch.
double gap(const rect& a, const rect& b);

} // namespace rt
