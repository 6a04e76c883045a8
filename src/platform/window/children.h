#pragma once

namespace platform {

/// From now on, every child process that this one makes by fork ends with it, however it ends. SDL shows a
/// message box on X11 from such a child, which shares our connection to the display: had it lived on after a
/// kill of the game, it would keep both the box and the dead game's window on the screen.
void end_children_with_us();

} // namespace platform
