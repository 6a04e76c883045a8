#pragma once

#include "game/input/pointer_zone.h"
#include "runtime/geometry.h"

// The master volume, at the right end of the title bar. Everything here is in window pixels.
namespace nilo {

struct common_record;
struct records;

rt::rect volume_strip(const common_record& common);
rt::vec2 knob_position(const records& all);

/// While the pointer is held down on the strip, moves the knob to the nearest notch and saves.
void turn_volume_knob(game& played, pointer_zone under_pointer);

} // namespace nilo
