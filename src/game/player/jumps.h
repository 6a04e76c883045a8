#pragma once

namespace nilo {

class pc_all_nilo;

/// Down: crouching, and with jump the drop through a platform or the drop kick.
void act_on_down(pc_all_nilo& player);
/// Jump: whichever jump is to be had, and the short hop when it is let go.
void act_on_jump(pc_all_nilo& player);

} // namespace nilo
