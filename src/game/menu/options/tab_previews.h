#pragma once

namespace rt {
class canvas;
}

namespace nilo {

struct options_view;

/// The settings of the open tab as they stand: lamps, a screen, a gamepad or sliders.
void draw_tab_preview(rt::canvas& target, const options_view& view);

} // namespace nilo
