#pragma once

#include "bake/art/drawing.h"
#include "bake/image.h"

namespace bake {

/// Draws one frame of a sprite. The image's top left corner is that of the sprite's box.
image draw_frame(const drawing& source, const sprite_source& sprite, int frame);

} // namespace bake
