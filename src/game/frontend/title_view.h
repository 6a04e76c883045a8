#pragma once

#include "game/core/common_record.h"

// Landmarks of the view in which every start-up screen is drawn.
namespace nilo {

inline constexpr rt::vec2 title_view_size{narrow_view_width, view_height};
/// The window's frame covers more of the top than of the bottom, so the middle lies low.
inline constexpr rt::vec2 scene_centre{340, 280};
/// The top left of what the frame leaves open; pictures that fill the screen are drawn here.
inline constexpr rt::vec2 scene_corner{20, 40};

} // namespace nilo
