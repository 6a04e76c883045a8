#include "game/frontend/ui_gui_startup.h"

#include "game/frontend/boot.h"
#include "ids/fonts.h"
#include "ids/sounds.h"
#include "runtime/canvas.h"

namespace nilo {

void ui_gui_startup::on_create() {
    slots_ = boot_records(game());
    world().canvas().set_font(fnt::small_1x);
}

void ui_gui_startup::on_timer(int) {}

} // namespace nilo
