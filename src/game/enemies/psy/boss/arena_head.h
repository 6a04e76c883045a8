#pragma once

#include "game/enemies/psy/boss/anchor_grid.h"
#include "game/families/enemy_families.h"

namespace rt {
class registry;
}

namespace nilo::psy {

/// The howling head of the cat's nightmare, brought to the colosseum: it hovers over the arena's floor.
inline constexpr rt::kind howling_head_kind{"ao_con_theonethathowls_head", &large_enemies};

/// Six columns over the arena's open floor and three rows above it.
extern const anchor_grid arena_grid;

void register_arena_head(rt::registry& kinds);

} // namespace nilo::psy
