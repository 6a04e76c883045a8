#pragma once

#include "game/enemies/boss/boss_arrival.h"
#include "game/enemies/psy/boss/anchor_grid.h"
#include "game/families/enemy_families.h"

#include <array>

namespace rt {
class registry;
}

// The two heads of the boss waves, and what brings each on.
namespace nilo::colosseum {

/// The howling head of the cat's nightmare, brought to the arena: it hovers over the arena's floor.
inline constexpr rt::kind howling_head_kind{"ao_con_theonethathowls_head", &large_enemies};

/// Six columns over the open floor and three rows above it.
extern const psy::anchor_grid arena_grid;

/// Neither boss makes an entrance here: the arena's own music plays on, and the fight starts once the bar is
/// full. Even waves bring the cloud clown, odd ones the howling head.
extern const std::array<boss_arrival_row, 2> boss_arrivals;

/// What brings on the boss of a wave.
const rt::kind& boss_for_wave(int wave);

void register_bosses(rt::registry& kinds);

} // namespace nilo::colosseum
