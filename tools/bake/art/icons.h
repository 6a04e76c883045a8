#pragma once

#include "bake/workshop.h"

#include <vector>

namespace bake {

/// Draws every SVG in the sources' `icons` folder at the sizes that desktops look for, laid out as in an icon
/// theme (`icons/hicolor/48x48/apps/NAME.png`), beside a copy of the drawing for those that scale it
/// themselves. Gives the files.
std::vector<path> bake_icons(const workshop& shop);

} // namespace bake
