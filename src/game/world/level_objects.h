#pragma once

#include "runtime/files/ids.h"
#include "runtime/world/properties.h"

namespace rt {
class registry;
}

// The things that only maps place, and that no other code needs to name. See docs/level-objects.md.
namespace nilo {

void register_seamless_gates(rt::registry& kinds);
void register_fading_gates(rt::registry& kinds);
void register_blocks(rt::registry& kinds);
void register_traps(rt::registry& kinds);
void register_boosters(rt::registry& kinds);
void register_barrier_cues(rt::registry& kinds);

/// A property that names a room.
inline rt::room_id room_property(const rt::properties& given, std::string_view name, rt::room_id fallback) {
    return {given.integer(name, fallback.number)};
}

} // namespace nilo
