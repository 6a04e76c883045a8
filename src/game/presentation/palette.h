#pragma once

#include "runtime/drawing/colour.h"

// The interface's recurring colours.
namespace nilo::palette {

inline constexpr rt::colour dream_blue = rt::rgb(0x8080FF); ///< The usual shade of a text.
inline constexpr rt::colour night_blue = rt::rgb(0x000032); ///< Borders and the inside of boxes.

} // namespace nilo::palette
