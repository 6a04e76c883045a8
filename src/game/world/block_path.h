#pragma once

#include "runtime/geometry.h"

#include <string_view>
#include <vector>

namespace nilo {

/// The closed path of a moving block. Every leg is level, upright or at 45 degrees, and of even length.
class block_path {
public:
    /// A place on the path, and the leg it belongs to. Leg n starts at point n.
    struct spot {
        rt::vec2 position;
        int leg = 0;
    };

    /// No path: the block stands still.
    block_path() = default;
    /// One of the paths that maps may name, laid out from `start`; no path for an unknown name.
    block_path(std::string_view name, rt::vec2 start);

    bool empty() const { return points_.empty(); }
    int leg_after(int leg) const { return (leg + 1) % static_cast<int>(points_.size()); }
    rt::vec2 end_of(int leg) const { return start_of(leg_after(leg)); }
    /// Where a block is after travelling `distance` from the start, round and round.
    spot after(double distance) const;

private:
    rt::vec2 start_of(int leg) const { return points_[static_cast<std::size_t>(leg)]; }
    /// Along its longer axis, since a block on a diagonal moves at full speed on both.
    double length_of(int leg) const;

    std::vector<rt::vec2> points_;
};

/// -1, 0 or 1 on each axis.
rt::vec2 unit_steps(rt::vec2 from, rt::vec2 to);

} // namespace nilo
