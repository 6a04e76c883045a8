#pragma once

#include "game/attacks/attack.h"
#include "ids/art_world.h"
#include "playtest/driver.h"

namespace nilo::testing {

/// Runs one frame in which a small attack lies on the target.
inline void strike(playtest::driver& game, const rt::instance& target, double damage) {
    struct blow final : attack {};
    blow& made = game.world().create<blow>(target.position(), attack_depth);
    made.sprite = spr::ao_all_crate;
    made.base_damage = damage;
    const rt::instance_id id = made.id();
    game.frames();
    if (rt::instance* spent = game.world().find(id)) spent->destroy();
}

} // namespace nilo::testing
