#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo {

/// Draws an enemy's bar under the middle of its top edge, and lets its `trail` sink toward `fraction`.
void draw_health_bar(rt::canvas& target, rt::vec2 top_middle, bool wide, double fraction, double& trail);

} // namespace nilo
