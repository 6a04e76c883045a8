#pragma once

namespace nilo {

class pc_all_nilo;

/// One frame of running, dashing and meeting walls. It keeps its own timer armed while there is any.
void move_sideways(pc_all_nilo& player);
/// One frame of rising, falling, sliding down a wall and landing.
void move_vertically(pc_all_nilo& player);
/// The dash's time is up, or it has met a wall.
void finish_dash(pc_all_nilo& player);

} // namespace nilo
