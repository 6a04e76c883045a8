#pragma once

#include "runtime/geometry.h"

#include <vector>

namespace rt {

/// Straight legs through points of the room, and how far a traveller has come along them.
class path {
public:
    explicit path(std::vector<vec2> points, double pixels_per_frame);

    double speed;        ///< Pixels per frame.
    double progress = 0; ///< 0 at the first point, 1 at the last.

    double length() const { return length_; }
    vec2 position() const;
    /// Moves on by one frame. True once the end is reached.
    bool advance();

private:
    std::vector<vec2> points_;
    double length_ = 0;
};

} // namespace rt
