#pragma once

#include "game/enemies/boss/boss_arrival.h"

#include <span>

namespace nilo {

struct enemy_trio;

/// One kind that a dream sends into the colosseum's waves, and where it stands when it comes.
struct arena_wave_row {
    const enemy_trio* who;
    double y;
    int depth;
};

/// What a dream brings to the colosseum: the enemies that its waves draw from, and the boss of its boss
/// waves. Its art is the texture group of its zone's code.
struct dream_arena {
    std::span<const arena_wave_row> waves;
    const boss_arrival_row& boss;
};

} // namespace nilo
