#pragma once

#include "runtime/files/assets.h"

#include <string_view>
#include <vector>

namespace bake {

/// The name, number and category of every row. Throws on a malformed row and on a name or number used twice.
std::vector<rt::sound_asset> parse_sound_table(std::string_view text);

} // namespace bake
