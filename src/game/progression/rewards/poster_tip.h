#pragma once

#include "game/core/vocabulary.h"
#include "runtime/geometry.h"

namespace rt {
class registry;
class world;
} // namespace rt

namespace nilo {

/// Hangs the poster that shows an upgrade's move above the place of its pickup. Unless it is `open`, it
/// unrolls once the upgrade's spirit has gone.
void hang_poster(rt::world& world, apparel_slot slot, rt::vec2 pickup_at, bool open);

void register_poster_tips(rt::registry& kinds);

} // namespace nilo
