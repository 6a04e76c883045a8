#pragma once

#include "game/core/enums.h"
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

/// Draws one layer's pattern around `origin`. Some pictures darken under the boss's sky.
void draw_parallax_pattern(rt::canvas& target, parallax_zone zone, parallax_slot slot, rt::vec2 origin,
                           bool boss_sky);

} // namespace nilo
