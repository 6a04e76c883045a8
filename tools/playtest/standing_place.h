#pragma once

#include "runtime/geometry.h"

namespace rt {
struct room_asset;
}

namespace playtest {

/// A point on the leftmost floor of a room that has headroom and is clear of the gates at its edges;
/// the room's middle if there is none.
rt::vec2 first_floor(const rt::room_asset& room);

} // namespace playtest
