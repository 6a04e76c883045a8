#pragma once

namespace rt {
class canvas;
}

namespace nilo {

class menu_context;

/// What lies under every page: the backdrop, the slots with their items, the figure and the attribute values.
void draw_status_layer(rt::canvas& target, const menu_context& menu);

} // namespace nilo
