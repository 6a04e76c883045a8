#pragma once

#include "bake/files.h"
#include "runtime/files/assets.h"

#include <vector>

namespace bake {

struct baked_maps {
    /// Every room of order.txt, in that order: cut from the map that draws it, or else a plain closed room.
    std::vector<rt::room_asset> rooms;
    /// Every path that the maps draw.
    std::vector<rt::path_asset> paths;
};

baked_maps bake_maps(const path& maps, const rt::catalogue& art);

} // namespace bake
