/*
 * Registers the bed that leads into the bonus rounds.
 */
#include "game/kinds.h"

#include "game/bonus/dream_bed.h"
#include "runtime/world/registry.h"

namespace nilo {

void register_bonus_kinds(rt::registry& kinds) {
    kinds.add<ao_all_dwadgate>();
}

} // namespace nilo
