#pragma once

#include "game/core/buttons.h"
#include "runtime/geometry.h"

namespace rt {
class canvas;
}

// The ten on-screen buttons. Everything here is in window pixels.
namespace nilo {

struct common_record;
struct records;

/// The largest scale, in tenths, at which the pad fits the window.
double fitted_pad_scale(const common_record& common);

/// Works out the zones' edges from the pad's scale and margins. Call it after changing either.
void lay_out_touch_pad(records& all);

/// The zones of a and y overlap those of x and b.
rt::rect touch_zone(const records& all, button which);

/// Draws nothing unless touch is the control method or the settings always show the pad.
void draw_touch_pad(rt::canvas& target, const records& all);

} // namespace nilo
