#pragma once

// The strips of the window that its frame covers, in view pixels.
namespace nilo {

inline constexpr double title_bar_height = 40;
inline constexpr double frame_thickness = 20; ///< Left, right and below.

} // namespace nilo
