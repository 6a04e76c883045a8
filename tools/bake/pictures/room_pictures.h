#pragma once

#include "bake/files.h"

#include <string_view>

namespace bake {

/// Writes <room>.png under `pictures` for every room of the baked data whose name contains `only`.
void draw_room_pictures(const path& data, const path& pictures, std::string_view only);

} // namespace bake
