#pragma once

#include "game/progression/rotation.h"

// Changing concept or thought in the middle of play. Each chimes, saves and shows the new one's picture.
namespace nilo {

class game;

/// Drops any charge in progress.
void rotate_concept(game& played, rotation way);
void rotate_thought(game& played, rotation way);

} // namespace nilo
