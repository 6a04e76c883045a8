/*
 * Hands one registry to the compendium's and the conscience's registrations in turn.
 */
#include "game/kinds.h"

#include "game/npcs/compendium.h"
#include "game/npcs/conscience.h"

namespace nilo {

void register_npc_kinds(rt::registry& kinds) {
    register_compendium(kinds);
    register_conscience(kinds);
}

} // namespace nilo
