#pragma once

namespace nilo {

class game;

/// What lies under the mouse, or the first finger.
enum class pointer_zone { nothing, volume, title_bar, website, privacy, keyboard };

/// The window frame's part under the pointer, else `on_screen`. Gives the pointer the shape to match.
pointer_zone point_at(game& played, pointer_zone on_screen = pointer_zone::nothing);

} // namespace nilo
