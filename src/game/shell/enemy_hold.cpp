/*
 * Halts and restarts the enemies through a shared pause flag and their image speed.
 */
#include "game/shell/enemy_hold.h"

#include "game/enemies/enemy.h"

namespace nilo {

void hold_enemies(game& running) {
    running.data.common.enemy_paused = true;
    for (enemy& each : running.world().all<enemy>()) each.image_speed = 0;
}

void release_enemies(game& running, frozen_enemies frozen) {
    running.data.common.enemy_paused = false;
    // The speed becomes 1 here, whatever it was before the hold.
    for (enemy& each : running.world().all<enemy>())
        if (!each.frozen || frozen == frozen_enemies::animate) each.image_speed = 1;
}

} // namespace nilo
