#pragma once

namespace rt {
class registry;
}

namespace nilo {

/// The flying book that can be read once in a run, at one of three spots, and its spawner.
void register_compendium(rt::registry& kinds);

} // namespace nilo
