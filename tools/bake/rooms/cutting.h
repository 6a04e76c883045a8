#pragma once

#include "bake/rooms/zone_map.h"

namespace bake {

/// Cuts a map into its rooms, each with all that stands in its core and its margins. A property that names
/// a room gets that room's place in `order`. Throws for a thing that lands in no room.
std::vector<rt::room_asset> cut_rooms(const zone_map& map, const rt::catalogue& art,
                                      const std::vector<std::string>& order);

/// A class's name without its "_spawner" or "_tracked", as a sprite's name.
std::string sprite_name_of_class(std::string name);

} // namespace bake
