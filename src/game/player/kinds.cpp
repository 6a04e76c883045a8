/*
 * Makes the player instance and the platform parent known to the registry by kind.
 */
#include "game/kinds.h"

#include "game/bodies/platform_parent.h"
#include "game/player/player.h"

namespace nilo {

void register_player_kinds(rt::registry& kinds) {
    kinds.add<pc_all_player_instance>();
    kinds.add(ao_platform_parent::class_kind);
}

} // namespace nilo
