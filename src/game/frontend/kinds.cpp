#include "game/kinds.h"

#include "game/frontend/ui_gui_startup.h"

namespace nilo {

void register_frontend_kinds(rt::registry& kinds) {
    kinds.add<ui_gui_startup>();
}

} // namespace nilo
