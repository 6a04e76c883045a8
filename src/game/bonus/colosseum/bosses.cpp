/*
 * Takes bosses from the arena dreams in turn; with 3 dreams, wave 7 gets turn 1.
 */
#include "game/bonus/colosseum/bosses.h"

#include "game/bonus/colosseum/waves.h"
#include "game/enemies/boss/dream_arena.h"
#include "runtime/world/registry.h"

namespace nilo::colosseum {

const boss_arrival_row& arena_boss(std::size_t turn) {
    return arena_dreams()[turn]->arena->boss;
}

const rt::kind& boss_for_wave(int wave) {
    return arena_boss(static_cast<std::size_t>(wave) % arena_dreams().size()).kind;
}

void register_bosses(rt::registry& kinds) {
    for (std::size_t turn = 0; turn < arena_dreams().size(); ++turn) {
        const boss_arrival_row& row = arena_boss(turn);
        // The lambda holds a reference, so the row must outlive the registered kind.
        kinds.add(row.kind, [&row] { return std::make_unique<boss_arrival>(row); });
    }
}

} // namespace nilo::colosseum
