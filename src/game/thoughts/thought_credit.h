#pragma once

#include "game/core/vocabulary.h"

namespace nilo {

class game;

/// Counts one cast or kill toward a thought's next level, or a buff's mastery, and announces either.
void credit_thought(game& host, thought which);

} // namespace nilo
