#pragma once

#include "runtime/geometry.h"

namespace rt {
class world;
}

namespace nilo::air {

/// Sends a firework rocket off along `heading`, which is a multiple of 45 from 0 to 315.
void launch_rocket(rt::world& world, rt::vec2 from, int heading);

} // namespace nilo::air
