/*
 * Registers the start-up screen's kind, then the commercial's class kind and the rows supplied by
 * `trailers()`.
 */
#include "game/kinds.h"

#include "game/frontend/trailers/ui_all_commercial.h"
#include "game/frontend/ui_gui_startup.h"

namespace nilo {

void register_frontend_kinds(rt::registry& kinds) {
    kinds.add<ui_gui_startup>();
    kinds.add(ui_all_commercial::class_kind);
    kinds.add_rows<ui_all_commercial>(trailers());
}

} // namespace nilo
