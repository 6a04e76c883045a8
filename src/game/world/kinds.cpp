/*
 * Gathers the world's kinds behind one call on a shared registry: most families add their own
 * through a register function, while the checkpoint pair is added directly.
 */
#include "game/kinds.h"

#include "game/world/blockade.h"
#include "game/world/checkpoint.h"
#include "game/world/level_objects.h"
#include "game/world/parallax.h"

namespace nilo {

void register_world_kinds(rt::registry& kinds) {
    register_seamless_gates(kinds);
    register_fading_gates(kinds);
    kinds.add<ao_all_checkpoint, ao_all_dummypoint>();
    register_blocks(kinds);
    register_traps(kinds);
    register_boosters(kinds);
    register_barrier_cues(kinds);
    register_blockades(kinds);
    register_parallax(kinds);
}

} // namespace nilo
