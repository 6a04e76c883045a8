#pragma once

#include "game/core/vocabulary.h"
#include "game/player/pose.h"

namespace nilo {

/// Chooses the seven layers that show a pose in the given apparel.
void dress(player_pose& pose, int facing, const by_enum<apparel_slot, apparel_look>& worn,
           bool seated = false);

} // namespace nilo
