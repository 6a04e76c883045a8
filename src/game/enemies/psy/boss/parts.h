#pragma once

#include "game/enemies/boss/boss_part.h"

namespace rt {
class registry;
}

// What the howling head calls up: servants that let out creatures, and tentacles of three sizes.
namespace nilo::psy {

inline constexpr rt::kind servant_kind{"ao_psy_boss_servant", &damaging_enemies};
inline constexpr rt::kind swiping_kind{"ao_psy_boss_swiping", &damaging_enemies};
inline constexpr rt::kind outside_kind{"ao_psy_boss_outside", &damaging_enemies};
inline constexpr rt::kind inside_kind{"ao_psy_boss_inside", &damaging_enemies};

inline constexpr int servant_depth = 1200;
inline constexpr int tentacle_depth = 800;

/// Makes a part that serves `head`, or none if it would not stay.
boss_part* call_up(const boss_head& head, const rt::kind& kind, rt::vec2 at, int depth);
/// Sets the way a ring's tentacle turns and where it starts.
void aim_tentacle(boss_part& tentacle, int swipe_dir, double angle);

void register_boss_kinds(rt::registry& kinds);
void register_boss_servants(rt::registry& kinds);
void register_boss_tentacles(rt::registry& kinds);

} // namespace nilo::psy
