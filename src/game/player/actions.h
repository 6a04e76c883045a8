#pragma once

namespace nilo {

class pc_all_nilo;

/// Turns this frame's buttons into jumps, dashes, steering, attacks and thoughts.
void act_on_buttons(pc_all_nilo& player);

} // namespace nilo
