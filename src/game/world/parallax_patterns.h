#pragma once

#include "game/core/enums.h"
#include "game/core/room_grid.h"
#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo {

/// The zones that have layers behind the play field.
enum class parallax_zone { bed, air, psy, con };
template <>
inline constexpr auto names_of<parallax_zone> = words("bed", "air", "psy", "con");

enum class parallax_slot { near, middle, far };
template <>
inline constexpr auto names_of<parallax_slot> = words("a", "b", "c");

/// Every pattern repeats sideways after this much, so a layer can jump by it unseen.
inline constexpr double parallax_period = 640;
/// Cloud layouts stacked this far apart make an even sky.
inline constexpr double cloud_layout_height = 1040;

/// The cat's dream is several rooms high, so its patterns repeat upward and downward too, by what a room's
/// height moves a layer against the view: a gate up or down then shows the same picture.
constexpr bool is_stacked(parallax_zone zone) {
    return zone == parallax_zone::psy;
}
constexpr double stacked_period(double vertical_rate) {
    return room_cell_size.y * (1 - vertical_rate);
}
/// How far below its origin a stacked pattern reaches: the near grove's trees are three times their height.
inline constexpr double stacked_reach = 1500;

/// Draws one layer's pattern around `origin`. Some pictures darken under the boss's sky.
void draw_parallax_pattern(rt::canvas& target, parallax_zone zone, parallax_slot slot, rt::vec2 origin,
                           bool boss_sky);
/// What lies behind a stacked pattern, over the whole view, drawn once whatever the copies.
void draw_parallax_backing(rt::canvas& target, parallax_zone zone, parallax_slot slot, rt::vec2 origin);

} // namespace nilo
