#pragma once

#include "bake/image.h"
#include "runtime/files/data_files.h"

#include <vector>

namespace bake {

/// Every picture's edge is repeated this far around it, so filtering never reaches a neighbour.
inline constexpr int extrusion = 1;
inline constexpr int largest_picture = rt::page_size_limit - 2 * extrusion;
/// A renderer holds a whole page while it draws any one picture of it, so pages are kept to this side, and
/// only grow, up to `rt::page_size_limit`, as far as a bigger picture needs.
inline constexpr int page_side = 1024;
/// Blank pixels kept around a drawing, for the outline shader to draw on.
inline constexpr int outline_rim = 2;

/// A picture without its blank margins.
struct cutout {
    image pixels;
    rt::rect area; ///< What it covers, relative to its origin; empty when blank.
};

/// Cuts away what is blank, but for the outline rim.
/// `corner` is where the image's top left lies; `density` is its pixels per unit.
cutout trim(const image& whole, rt::vec2 corner, double density);

struct atlas {
    std::vector<image> pages;
    std::vector<rt::picture> pictures; ///< One for each cutout, in their order.
};

/// Packs pictures onto as little page as it can. Identical ones share their texels.
atlas pack(const std::vector<cutout>& cutouts);

} // namespace bake
