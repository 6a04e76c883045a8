#pragma once

#include "runtime/world/instance_id.h"

namespace nilo {

/// Holding up next to something in order to use it or talk to it. An id may outlive its instance.
struct interaction_hold {
    static constexpr int hold_frames = 40;

    rt::instance_id interaction_id = rt::instance_id::none; ///< Who has registered as being in reach.
    rt::instance_id target_inst = rt::instance_id::none;    ///< Whom the hold is aimed at.
    bool act_interacttalk = false;                          ///< A hold is in progress.
};

} // namespace nilo
