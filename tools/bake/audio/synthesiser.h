#pragma once

#include "bake/audio/clip.h"
#include "bake/audio/recipe.h"

namespace bake {

/// Plays a recipe in mono at the loudness that all effects share. The result starts and ends at rest, or, if
/// it loops, ends where it starts. A recipe always gives the same samples. Throws if it makes no sound.
clip synthesise(const recipe& sound);

} // namespace bake
