#pragma once

#include "game/core/vocabulary.h"

// What a quick switch lands on.
namespace nilo {

struct records;

enum class rotation { backward = -1, forward = 1 };

/// The next concept that is owned.
concept_kind next_concept(const records& all, rotation way);
/// The next thought that is learned and not unconscious.
thought next_thought(const records& all, rotation way);

} // namespace nilo
