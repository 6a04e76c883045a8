#pragma once

#include "game/enemies/boss/boss_arrival.h"

#include <cstddef>

namespace rt {
class registry;
}

// The heads of the boss waves, and what brings each on.
namespace nilo::colosseum {

/// The boss of the arena dream whose turn it is, in the order of `arena_dreams`. No boss makes an entrance
/// here: the arena's own music plays on, and the fight starts once the bar is full.
const boss_arrival_row& arena_boss(std::size_t turn);

/// What brings on the boss of a wave: the dreams take turns.
const rt::kind& boss_for_wave(int wave);

void register_bosses(rt::registry& kinds);

} // namespace nilo::colosseum
