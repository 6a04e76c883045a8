/*
 * Passes one registry on to both registration functions of scenery.h.
 */
#include "game/kinds.h"

#include "game/scenery/scenery.h"

namespace nilo {

void register_scenery_kinds(rt::registry& kinds) {
    register_fairground(kinds);
    register_skulls(kinds);
}

} // namespace nilo
