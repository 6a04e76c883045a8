#pragma once

namespace rt {
class registry;
}

// What the air boss's head makes to fight with.
namespace nilo::air {

class ao_air_boss_head;

/// Two clouds that can be stood on, and that drop lightning.
void grow_shoulders(const ao_air_boss_head& head);
/// Two hands of three fingers.
void grow_hands(const ao_air_boss_head& head);
void release_tornado(const ao_air_boss_head& head);
void raise_big_tornado(const ao_air_boss_head& head);

void register_boss_kinds(rt::registry& kinds);
void register_boss_shoulders(rt::registry& kinds);
void register_boss_hands(rt::registry& kinds);
void register_boss_tornadoes(rt::registry& kinds);

} // namespace nilo::air
