#pragma once

#include "runtime/files/ids.h"
#include "runtime/geometry.h"

#include <vector>

namespace rt {

class catalogue;

/// Straight legs through points, measured along their length: 0 is the first point, 1 the last.
class path {
public:
    path() = default;
    explicit path(std::vector<vec2> points);

    double length() const { return length_; }
    const std::vector<vec2>& points() const { return points_; }
    /// The place at a share of the length, which is held to 0..1.
    vec2 at(double share) const;
    /// Every point moved by `by`, as when the world under the path scrolls.
    void shift(vec2 by);

private:
    std::vector<vec2> points_;
    double length_ = 0;
};

/// The path that a map draws under that name; an empty one for an unknown id.
path baked_path(const catalogue& assets, path_id id);

/// Where the points of a followed path lie.
enum class path_origin {
    room,     ///< At their own room positions.
    follower, ///< Moved so that the path starts where the follower stands.
};

/// A path being followed at a speed; a follower stops at either end.
struct path_journey {
    path route;
    double speed = 0;    ///< Pixels per frame; negative runs back toward the start.
    double position = 0; ///< 0..1 along the route.
    vec2 offset;         ///< Added to the route's points.

    vec2 place() const { return route.at(position) + offset; }
    /// Moves on by one frame. True once the end in the direction of travel is reached.
    bool advance();
};

} // namespace rt
