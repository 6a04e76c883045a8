/*
 * Registers the cage, the emblems and the bosses of the colosseum with the given registry in one
 * call.
 */
#include "game/bonus/colosseum/bosses.h"
#include "game/bonus/colosseum/cage.h"
#include "game/bonus/colosseum/emblems.h"
#include "game/core/bonus_rounds.h"
#include "runtime/world/registry.h"

namespace nilo {

void register_colosseum_kinds(rt::registry& kinds) {
    kinds.add<ao_con_cage>();
    colosseum::register_emblems(kinds);
    colosseum::register_bosses(kinds);
}

} // namespace nilo
