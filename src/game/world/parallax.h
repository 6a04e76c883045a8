#pragma once

namespace rt {
class registry;
class world;
} // namespace rt

// The layers and towers behind the play field, which scroll more slowly than it does.
namespace nilo {

/// Gives the room its zone's three layers, if the zone has any, lined up with those of the rooms beside it.
void add_parallax_layers(rt::world& world);

void register_parallax(rt::registry& kinds);

} // namespace nilo
