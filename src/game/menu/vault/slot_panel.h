#pragma once

#include "game/core/vocabulary.h"
#include "game/menu/hint_line.h"

// The middle of the status page while its cursor is on a concept or a piece of apparel.
namespace nilo {

/// With the equipped item's card over it while that is asked for.
void draw_slot_panel(rt::canvas& target, const menu_context& menu, item_kind kind);

hint_line slot_hint(const menu_context& menu, item_kind kind);

} // namespace nilo
