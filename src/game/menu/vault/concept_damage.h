#pragma once

#include "game/core/vocabulary.h"

#include <string>

namespace nilo {

struct records;

/// "10 - 17": the damage range that the status page gives an owned concept, with the attributes it would have
/// as the active one. Chaos grows with either of two attributes, and shows each for a second in turn.
std::string concept_damage_text(const records& all, concept_kind family);

} // namespace nilo
