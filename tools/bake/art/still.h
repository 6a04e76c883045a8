#pragma once

#include "bake/art/drawing.h"
#include "bake/image.h"

namespace bake {

/// Draws one frame of a sprite. The image's top left corner is that of the sprite's box.
image draw_frame(const drawing& source, const sprite_source& sprite, int frame);

/// Draws a whole SVG document over the image, scaled to fit it. Throws when librsvg can't read it.
void rasterise(const std::string& svg, image& target);

} // namespace bake
