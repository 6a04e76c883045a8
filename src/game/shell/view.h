#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

// How much of a room is shown, and where in the window.
namespace nilo {

class game;
struct records;

/// The size of the view in a game room, by the display and the widescreen option.
rt::vec2 play_view_size(const records& all);
/// Where the game image goes in the window.
rt::rect image_area(const records& all);

/// Fits the view to a game room, and has it follow the player.
void use_play_view(game& running);
/// The fixed view of the start, pause and results rooms.
void use_page_view(game& running);

/// Fills the window around an image that does not cover it.
void draw_letterbox(rt::canvas& target, const records& all);

} // namespace nilo
