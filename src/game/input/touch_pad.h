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

/// Whether the pad would still fit the window a tenth larger.
bool pad_scale_can_grow(const records& all);

enum class pad_margin { top, left, right, bottom };
template <>
inline constexpr auto names_of<pad_margin> = words("top", "left", "right", "bottom");

inline constexpr double pad_margin_step = 10;

/// Whether the buttons that a margin pushes are still short of the opposite edge.
bool pad_margin_can_grow(const records& all, pad_margin which);
/// Takes steps off every margin that pushes its buttons past the opposite edge.
void pull_in_pad_margins(records& all);

/// Works out the zones' edges from the pad's scale and margins. Call it after changing either.
void lay_out_touch_pad(records& all);

/// The zones of a and y overlap those of x and b.
rt::rect touch_zone(const records& all, button which);

/// Draws nothing unless touch is the control method or the settings always show the pad.
void draw_touch_pad(rt::canvas& target, const records& all);

} // namespace nilo
