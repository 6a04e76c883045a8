#pragma once

#include "bake/rooms/zone_map.h"

namespace bake {

/// Reads the text of a Tiled map (.tmx). Throws with the layer and the object at fault.
zone_map read_tiled_map(std::string_view text);

} // namespace bake
