#pragma once

#include "bake/audio/clip.h"

#include <string>

namespace bake {

enum class sound_format { wav, ogg };

/// The bytes of a 16-bit WAV or an Ogg Vorbis file.
std::string encode_sound(const clip& sound, sound_format format);

/// The length of what `encode_sound` made.
double encoded_seconds(std::string bytes);

} // namespace bake
