#include "game/menu/quit_menu.h"

namespace nilo {

void quit_menu::turn(button way) {
    constexpr int count = count_of<quit_choice>;
    turned_left_ = way == button::left;
    choice_ = every<quit_choice>[(index_of(choice_) + count + (turned_left_ ? -1 : 1)) % count];
}

quit_hint quit_menu::hint() const {
    const std::string_view name = name_of(choice_);
    if (choice_ == quit_choice::cancel) return {name, "- CLOSES THE QUIT MENU (PRESS ", " TO CANCEL)"};
    if (choice_ == quit_choice::wake_up) return {name, "- TRY WAKING UP (PRESS ", " TO TRY)"};
    return {name, "- RESTARTS THE PROGRAM (PRESS ", turned_left_ ? " TO REBOOT)" : " TO QUIT)"};
}

} // namespace nilo
