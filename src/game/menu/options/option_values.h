#pragma once

#include "game/core/buttons.h"

#include <string>

// The settings that are numbers: how each reads, and how far it may be stepped.
namespace nilo {

struct records;

/// The touch pad's six, in the order of their diagrams; then the four volumes.
enum class option_value {
    pad_scale,
    pad_top,
    pad_left,
    pad_right,
    pad_bottom,
    pad_alpha,
    music,
    effects,
    menu_sounds,
    touch_sounds
};

/// "1.5x", "30" or "50%".
std::string value_text(const records& all, option_value which);
/// What stepping it adjusts: "SIZE", "SPACE", "ALPHA" or "VOLUME".
std::string_view quantity_of(option_value which);
/// A volume as it is shown.
int percent_of(const records& all, option_value which);

/// `way` is left to lower a value, or right to raise it.
bool can_step(const records& all, option_value which, button way);
/// Also keeps the touch pad inside the window and lays it out anew. It does not save.
void step_value(records& all, option_value which, button way);

} // namespace nilo
