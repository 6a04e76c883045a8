#pragma once

#include <pugixml.hpp>

namespace bake {

/// Replaces an element's `animate` and `animateTransform` children by the values that they give it
/// at `progress`, from 0 to 1, of their run.
void freeze_animations(pugi::xml_node element, double progress);

} // namespace bake
