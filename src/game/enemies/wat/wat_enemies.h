#pragma once

#include "game/enemies/enemy_trio.h"

namespace rt {
class registry;
}

// The kinds of the water dream.
namespace nilo::wat {

inline constexpr enemy_trio flying_fish{"ao_wat_flyingfish", 800};

void register_flying_fish(rt::registry& kinds);

} // namespace nilo::wat
