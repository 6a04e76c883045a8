#pragma once

#include "game/core/vocabulary.h"

namespace rt {
class canvas;
}

// The middle panel of the status page, while the cursor is on a row.
namespace nilo {

struct records;

namespace middle_panel {
inline constexpr double heading_left = 275;
inline constexpr double paragraph_left = 280;
inline constexpr double continued_left = 294; ///< Of a paragraph's later lines.
} // namespace middle_panel

void draw_panel_title(rt::canvas& target, std::string_view upper, std::string_view lower);

/// For awareness, intelligence or mastery.
void draw_points_panel(rt::canvas& target, const records& all, attribute which);
void draw_options_panel(rt::canvas& target);

} // namespace nilo
