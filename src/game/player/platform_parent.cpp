#include "game/player/platform_parent.h"

#include "game/player/player.h"

namespace nilo {

void ao_platform_parent::bear(rt::instance& walker) {
    const auto* player = walker.as<pc_all_nilo>();
    if (player && !player->jumping && !common().dialog_active) on_trodden();
}

} // namespace nilo
