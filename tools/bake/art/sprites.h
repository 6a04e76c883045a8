#pragma once

#include "bake/art/drawing.h"
#include "bake/bundle.h"

namespace bake {

inline constexpr std::string_view sprites_revision = "sprites 3";

/// The sprites of one SVG file, on pages of their own.
bundle bake_drawing(const drawing& source, const cache& results);

/// Bakes every folder of assets/art into pages and an id header, and adds them to `all`.
void bake_sprites(const workshop& shop, rt::asset_lists& all);

} // namespace bake
