#pragma once

#include "runtime/files/ids.h"
#include "runtime/geometry.h"

#include <optional>

namespace rt {
class world;
}

namespace nilo {

/// The part of a room that is its own cell of the zone's grid. The margins around it show the neighbours.
inline constexpr rt::rect room_core{480, 288, 2400, 1120};

// Steps on the grid.
inline constexpr rt::vec2 eastward{1, 0};
inline constexpr rt::vec2 westward{-1, 0};
inline constexpr rt::vec2 northward{0, -1};
inline constexpr rt::vec2 southward{0, 1};

/// The step to the cell whose core holds a spot of this room; none for a spot in its own.
constexpr rt::vec2 step_to_owner(rt::vec2 spot) {
    const auto side = [](double value, double low, double high) {
        return value < low ? -1.0 : value < high ? 0.0 : 1.0;
    };
    return {side(spot.x, room_core.left, room_core.right), side(spot.y, room_core.top, room_core.bottom)};
}

/// Whether it is one of the hub highway's rooms, which make three stacked loops.
bool on_highway(rt::room_id room);

/// The room one step from the current one, if its zone has one there. The highways are loops.
std::optional<rt::room_id> neighbouring_room(const rt::world& world, rt::vec2 step);

/// Where a spot of the current room lies for the purpose of spawn keys. A highway row is a loop of two cells,
/// so whatever its first room shares with the second's eastern margin counts as lying one lap further on.
rt::vec2 keyed_spot(const rt::world& world, rt::vec2 spot);

} // namespace nilo
