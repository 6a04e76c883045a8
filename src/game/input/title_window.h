#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

// The start-up screens are always drawn in the narrow view, in the middle of the window.
namespace nilo {

class game;
class method_switch;
struct common_record;

/// From window pixels to those of the start-up view.
rt::vec2 to_title_view(const common_record& common, rt::vec2 in_window);

/// The boot's last step: fits the touch pad if it never has been, saves the settings and lays the pad out.
void prepare_touch_pad(game& played);

/// All that the window shows until then.
void draw_blank_window(rt::canvas& target, const common_record& common);

// From then on, the start-up object's post-draw, overlay-begin and the end of its overlay.
void draw_title_image(rt::canvas& target, const common_record& common);
void draw_title_bars(rt::canvas& target, const common_record& common);
void draw_title_chrome(rt::canvas& target, const game& played, const method_switch& switching);

} // namespace nilo
