#pragma once

#include "runtime/world/tile_layer.h"

#include <vector>

namespace playtest {

/// How far each cell of a room is from an area, for a dreamer who could fly. It guides the route search, and
/// where it finds no way there is none, whatever the upgrades.
class distance_field {
public:
    static constexpr int unreachable = 1 << 20;

    /// Only the cells in `bounds` may be passed.
    distance_field(const rt::tile_layer& tiles, const rt::rect& goal, const rt::rect& bounds);

    /// In cells; a step upward counts double.
    int at(rt::vec2 point) const;

private:
    int place_of(rt::vec2 point) const;

    int columns_;
    std::vector<int> steps_;
};

} // namespace playtest
