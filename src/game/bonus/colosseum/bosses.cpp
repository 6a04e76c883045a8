#include "game/bonus/colosseum/bosses.h"

#include "game/enemies/air/boss/head.h"
#include "game/enemies/psy/boss/head.h"
#include "runtime/registry.h"

#include <limits>

namespace nilo::colosseum {
namespace {

constexpr double beyond = std::numeric_limits<double>::infinity();
constexpr double heads_rise_from = 1462; ///< Below the arena's floor.

constexpr std::array<double, 6> columns{484, 764, 1044, 1324, 1604, 1884};
constexpr std::array<double, 3> rows{802, 877, 952};
// Halfway between neighbours, a tie going to the larger.
constexpr std::array<psy::snap_band, 6> column_bands{
    {{624, 484}, {904, 764}, {1184, 1044}, {1464, 1324}, {1744, 1604}, {beyond, 1884}}};
constexpr std::array<psy::snap_band, 3> row_bands{{{840, 802}, {915, 877}, {beyond, 952}}};

} // namespace

const psy::anchor_grid arena_grid{columns, rows, column_bands, row_bands};

const std::array<boss_arrival_row, 2> boss_arrivals{{
    {.kind = {"ao_con_kingcloudclown_spawner"},
     .head = &air::ao_air_boss_head::class_kind,
     .name = "Zevu Vorar Orari",
     .head_y = heads_rise_from},
    {.kind = {"ao_con_theonethathowls_spawner"},
     .head = &howling_head_kind,
     .name = "The One That Howls",
     .head_y = heads_rise_from},
}};

const rt::kind& boss_for_wave(int wave) {
    return boss_arrivals[wave % 2 == 0 ? 0 : 1].kind;
}

void register_bosses(rt::registry& kinds) {
    kinds.add_rows<boss_arrival>(boss_arrivals);
    kinds.add(howling_head_kind, [] { return std::make_unique<psy::ao_psy_boss_head>(arena_grid); });
}

} // namespace nilo::colosseum
