#pragma once

#include "game/core/vocabulary.h"

namespace rt {
class registry;
}

// The thoughts that stay with the dreamer for a while: the healing aura, the supernova and the meteor storm.
namespace nilo {

class pc_all_nilo;

/// Starts the thought's effect, or lengthens the one that runs.
void cast_lasting_spell(pc_all_nilo& player, thought which);

void register_lasting_spells(rt::registry& kinds);

} // namespace nilo
