#pragma once

#include "runtime/geometry.h"

#include <string_view>

namespace rt {
class canvas;
}

// The pieces that the pause pages are composed of.
namespace nilo {

/// The top left of every page, inside the window's frame.
inline constexpr rt::vec2 page_origin{20, 40};
inline constexpr double page_middle = 340;

/// In the order of the plate sprite's frames.
enum class plate {
    panel,  ///< Night blue with a trim.
    well,   ///< Sunk into a panel, to hold a value or an item.
    raised, ///< A row or a tab that the cursor can reach.
    chosen, ///< The same under the cursor.
    active, ///< The same while its value is being changed.
    paper,  ///< Light, for black text.
    ring,   ///< The cursor alone, clear inside.
};

/// A rounded plate of any size from 20 x 20 up.
void draw_plate(rt::canvas& target, plate look, rt::rect area);
/// A plate with a label in its middle.
void draw_button(rt::canvas& target, rt::rect area, std::string_view label, plate look);
/// The cursor's ring around `area`, pulsing with the prompt clock.
void draw_cursor(rt::canvas& target, rt::rect area, double clock);

/// In the order of the arrow sprite's frames.
enum class arrow { up, down, left, right };

/// Says that a direction does something here. It nods that way with the prompt clock.
void draw_arrow(rt::canvas& target, arrow way, rt::vec2 centre, double clock);
/// One on either side of `area`.
void draw_side_arrows(rt::canvas& target, rt::rect area, double clock);

/// The sheet that the options and the vaults lay over the status page, with a title of up to 16 letters on
/// its crest. It has room from (40, 166) to (640, 466).
void draw_popup(rt::canvas& target, std::string_view title);

/// The middle panel's experience bar, 51 x 17, and its percentage or "MAX", as the thought panel shows it.
void draw_exp_bar(rt::canvas& target, rt::vec2 at, int percent);
/// The same as the concept panel shows it, for a share of what is needed: the fill follows the share
/// itself, not the rounded-down percentage, and the percentage stands a pixel further right.
void draw_exp_bar(rt::canvas& target, rt::vec2 at, double gained, double needed);

} // namespace nilo
