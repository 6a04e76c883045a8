#pragma once

#include "runtime/geometry.h"

namespace rt {
class instance;
class registry;
class world;
} // namespace rt

// Blasts that are only seen and heard. Each removes itself.
namespace nilo {

/// One coloured burst.
void set_off_firework(rt::world& world, rt::vec2 at, int depth);
/// Blasts around a defeated boss, for as long as it is there.
void explode_boss(const rt::instance& head);
/// About four seconds of blasts around the place where a tent or a rift stood.
void explode_building(rt::world& world, rt::vec2 at, int depth);

void register_explosions(rt::registry& kinds);

} // namespace nilo
