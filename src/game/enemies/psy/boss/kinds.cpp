/*
 * Registers what the howling head's fight creates by kind: the spawner that brings the head in,
 * the head itself, its arena counterpart, and the servants and tentacles it calls up.
 */
#include "game/enemies/boss/boss_arrival.h"
#include "game/enemies/psy/boss/arena_head.h"
#include "game/enemies/psy/boss/head.h"
#include "game/enemies/psy/boss/parts.h"
#include "ids/art_backdrops.h"

namespace nilo {
namespace {

constexpr std::array arrivals{boss_arrival_row{.kind = {"ao_psy_boss_spawner"},
                                               .head = &psy::ao_psy_boss_head::class_kind,
                                               .name = "The One That Howls",
                                               .head_y = 1462,
                                               .overture = {{spr::bg_psy_sky, snd::bm_psy_boss}}}};

} // namespace

namespace psy {

void register_boss_kinds(rt::registry& kinds) {
    kinds.add_rows<boss_arrival>(arrivals);
    // The arena's head is the same class under another kind; the grid passed here is what sets
    // their flights apart.
    kinds.add(ao_psy_boss_head::class_kind, [] { return std::make_unique<ao_psy_boss_head>(howling_grid); });
    register_arena_head(kinds);
    register_boss_servants(kinds);
    register_boss_tentacles(kinds);
}

} // namespace psy
} // namespace nilo
