#pragma once

#include "bake/rooms/terrain.h"

namespace bake {

/// Dresses a room's tiles by rule: one layer of ground, and behind it one of scattered props.
std::vector<rt::scenery_layer> dress_terrain(const terrain& ground, const zone_map& map,
                                             const room_plan& room, const rt::catalogue& art);

} // namespace bake
