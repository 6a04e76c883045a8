#pragma once

#include "bake/files.h"
#include "runtime/assets.h"

#include <vector>

namespace bake {

/// Every room of `maps`/order.txt, in that order: cut from the map that draws it, or else a plain closed
/// room.
std::vector<rt::room_asset> bake_rooms(const path& maps, const rt::catalogue& art);

} // namespace bake
