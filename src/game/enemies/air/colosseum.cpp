#include "game/enemies/air/air_enemies.h"
#include "game/enemies/air/boss/head.h"
#include "game/enemies/boss/dream_arena.h"
#include "game/world/dreams.h"

#include <array>

namespace nilo::air {
namespace {

constexpr double heads_rise_from = 1462; ///< Below the arena's floor.

constexpr std::array<arena_wave_row, 11> waves{{
    {&cloud_giants, 1000, 1100},
    {&large_balloons, 1000, 1100},
    {&clown_cars, 1000, 1000},
    {&passengers, 1000, 800},
    {&evil_clouds, 1000, 1100},
    {&killer_clowns, 1000, 900},
    {&thunderbirds, 938, 900},
    {&jacks_in_the_box, 1120, 900},
    {&ground_launchers, 1126, 800},
    {&wind_elementals, 1088, 1100},
    {&circus_tents, 1092, 1200},
}};

/// The cloud clown makes no entrance here: the arena's own music plays on, and the fight starts once the bar
/// is full.
constexpr boss_arrival_row boss{.kind = {"ao_con_kingcloudclown_spawner"},
                                .head = &ao_air_boss_head::class_kind,
                                .name = "Zevu Vorar Orari",
                                .head_y = heads_rise_from};

} // namespace

const dream_arena arena{waves, boss};

} // namespace nilo::air
