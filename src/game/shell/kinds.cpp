/*
 * Adds the shell and the interaction parent to the registry of kinds.
 */
#include "game/kinds.h"

#include "game/npcs/ao_interaction_parent.h"
#include "game/shell/ui_all_nilo.h"

namespace nilo {

void register_shell_kinds(rt::registry& kinds) {
    kinds.add<ui_all_nilo>();
    kinds.add<ao_interaction_parent>();
}

} // namespace nilo
