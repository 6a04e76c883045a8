#pragma once

#include "game/enemies/enemy_trio.h"

// The cast of the carnival in the clouds. Waves call them up with `air::evil_clouds.summon(world, at)`.
namespace nilo::air {

inline constexpr enemy_trio clown_cars{"ao_air_clowncar", 901};
inline constexpr enemy_trio passengers{"ao_air_passenger", 800};
inline constexpr enemy_trio killer_clowns{"ao_air_killerclown", 900};
inline constexpr enemy_trio cloud_giants{"ao_air_cloudgiant", 1100};
inline constexpr enemy_trio circus_tents{"ao_air_circustent", 1200};
inline constexpr enemy_trio jacks_in_the_box{"ao_air_jackinthebox", 900};
inline constexpr enemy_trio large_balloons{"ao_air_largeclownballoon", 1100};
inline constexpr enemy_trio evil_clouds{"ao_air_evilcloud", 1100};
inline constexpr enemy_trio wind_elementals{"ao_air_windelemental", 1100};
inline constexpr enemy_trio thunderbirds{"ao_air_thunderbird", 900, /*passes_facing=*/true};
inline constexpr enemy_trio ground_launchers{"ao_air_groundlauncher", 900};
inline constexpr enemy_trio left_wall_launchers{"ao_air_leftwalllauncher", 900};
inline constexpr enemy_trio right_wall_launchers{"ao_air_rightwalllauncher", 900};
inline constexpr enemy_trio ceiling_launchers{"ao_air_ceilinglauncher", 900};

/// In front of whoever throws them.
inline constexpr int projectile_depth = 800;
/// How long something that tumbles out of another enemy looks hurt.
inline constexpr int newborn_flinch = 48;

/// Whatever lives in the air dream is weak to space, and drops this dream's items wherever it dies.
inline constexpr zone_traits zone{.weakness = element::spa, .items = "air"};

/// A hit sends a walker hopping backward at `speed`, or shoves it.
constexpr reaction_rule walker_reaction(double speed) {
    return {.hop = -6, .speed = speed, .plain = reaction_rule::shove::away};
}

// Each file names its kinds, and what they throw.
void register_talkers(rt::registry& kinds);
void register_balloons(rt::registry& kinds);
void register_circus_tents(rt::registry& kinds);
void register_cloud_giants(rt::registry& kinds);
void register_clown_cars(rt::registry& kinds);
void register_evil_clouds(rt::registry& kinds);
void register_jacks_in_the_box(rt::registry& kinds);
void register_killer_clowns(rt::registry& kinds);
void register_launchers(rt::registry& kinds);
void register_passengers(rt::registry& kinds);
void register_rockets(rt::registry& kinds);
void register_thunderbirds(rt::registry& kinds);
void register_wind_elementals(rt::registry& kinds);

} // namespace nilo::air
