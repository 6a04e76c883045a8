#pragma once

namespace bake {

/// The installed typeface behind the bitmap fonts, and behind `font-family="game"` in drawings.
inline constexpr const char* game_font_family = "Fantasque Sans Mono";

} // namespace bake
