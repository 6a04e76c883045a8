#pragma once

#include "game/attacks/damage.h"

// The strength and length of every thought, for the spells themselves and for the menu that describes them.
namespace nilo {

/// What a spell of this thought deals per hit. Only a levelled thought has a spread, as wide as its level.
damage_range spell_damage(const records& all, thought which);

/// The frames that one cast buys: of its effect for a levelled thought, of the buff for the others.
int thought_frames(const records& all, thought which);

/// The health per second that "I am the dreamer!" restores.
double dreamer_healing(const records& all);
/// The health per second that "You're not real!" restores after a kill.
double notreal_healing(const records& all);

} // namespace nilo
