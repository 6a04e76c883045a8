#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

// The game covers the display with one window and dresses it itself. Everything here is in window pixels.
namespace nilo {

struct common_record;
struct records;

/// Fills the window up to `opening`: from above and below on a narrow display, else from the sides.
void draw_border_bars(rt::canvas& target, const common_record& common, rt::rect opening);

/// The frame, with the title bar and the volume knob.
void draw_window_frame(rt::canvas& target, const records& all);

/// Dims whatever has been drawn; for a window without the focus.
void draw_focus_veil(rt::canvas& target, const common_record& common);

} // namespace nilo
