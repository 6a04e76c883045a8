#pragma once

#include "game/core/vocabulary.h"

// A concept grows by use: each kill is a point of experience.
namespace nilo {

class game;

/// The kills that it takes a concept to leave a level.
constexpr int kills_to_leave(int level) {
    return 50 + 10 * level;
}

/// Counts one kill, and announces the level that it may bring.
void credit_concept(game& played, concept_kind family);

} // namespace nilo
