#pragma once

#include "game/core/vocabulary.h"

namespace rt {
class canvas;
}

namespace nilo {

class menu_context;

/// What lies under every page: the backdrop, the slots with their items, the figure and the attribute values.
/// It also rings the slot under the cursor, since that slot's lettering has to lie over the ring.
void draw_status_layer(rt::canvas& target, const menu_context& menu, std::optional<item_kind> hovered);

} // namespace nilo
