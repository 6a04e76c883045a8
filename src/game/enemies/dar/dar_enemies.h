#pragma once

#include "game/enemies/enemy_trio.h"

namespace rt {
class registry;
}

// The kinds of the dark dream.
namespace nilo::dar {

/// Nothing calls one up.
inline constexpr enemy_trio spiders{"ao_dar_spider", 900, {.made_by_code = false}};

void register_spiders(rt::registry& kinds);

} // namespace nilo::dar
