#include "game/enemies/boss/dream_arena.h"
#include "game/enemies/psy/boss/arena_head.h"
#include "game/enemies/psy/boss/head.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/world/dreams.h"
#include "runtime/world/registry.h"

#include <array>
#include <limits>

namespace nilo::psy {
namespace {

constexpr double beyond = std::numeric_limits<double>::infinity();
constexpr double heads_rise_from = 1462; ///< Below the arena's floor.

constexpr std::array<double, 6> columns{484, 764, 1044, 1324, 1604, 1884};
constexpr std::array<double, 3> rows{802, 877, 952};
// Halfway between neighbours, a tie going to the larger.
constexpr std::array<snap_band, 6> column_bands{
    {{624, 484}, {904, 764}, {1184, 1044}, {1464, 1324}, {1744, 1604}, {beyond, 1884}}};
constexpr std::array<snap_band, 3> row_bands{{{840, 802}, {915, 877}, {beyond, 952}}};

constexpr std::array<arena_wave_row, 10> waves{{
    {&mice, 1000, 800},
    {&striped_balls, 1000, 1100},
    {&large_slimes, 1000, 800},
    {&eye_flies, 1000, 800},
    {&teletentacles, 1000, 1000},
    {&tentacle_rifts, 1028, 1200},
    {&elder_brains, 1000, 900},
    {&autopitchers, 1091, 900},
    {&hairballs, 1135, 900},
    {&catillithids, 1000, 800},
}};

/// The head makes no entrance here: the arena's own music plays on, and the fight starts once the bar is
/// full.
constexpr boss_arrival_row boss{.kind = {"ao_con_theonethathowls_spawner"},
                                .head = &howling_head_kind,
                                .name = "The One That Howls",
                                .head_y = heads_rise_from};

} // namespace

const anchor_grid arena_grid{columns, rows, column_bands, row_bands};

const dream_arena arena{waves, boss};

void register_arena_head(rt::registry& kinds) {
    kinds.add(howling_head_kind, [] { return std::make_unique<ao_psy_boss_head>(arena_grid); });
}

} // namespace nilo::psy
