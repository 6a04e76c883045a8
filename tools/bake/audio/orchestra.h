#pragma once

#include "bake/audio/clip.h"
#include "bake/audio/midi.h"

namespace bake {

/// Plays a tune on the sound bank as a seamless stereo loop, at the loudness that all music shares.
clip perform(const midi_tune& tune);

} // namespace bake
