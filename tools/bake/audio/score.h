#pragma once

#include "bake/audio/midi.h"

#include <string_view>

namespace bake {

/// Turns an ABC score into notes with abc2midi. Its warnings count as errors, since a short bar or voices of
/// unequal length would spoil the loop.
midi_tune compile_score(std::string_view abc);

} // namespace bake
