#pragma once

#include "game/core/vocabulary.h"
#include "runtime/geometry.h"

namespace rt {
class registry;
class world;
} // namespace rt

namespace nilo {

/// Hangs the poster that shows an upgrade's move. Unless it is `open`, it unrolls once the spirit has gone.
void hang_poster(rt::world& world, apparel_slot slot, rt::vec2 at, bool open);

void register_poster_tips(rt::registry& kinds);

} // namespace nilo
