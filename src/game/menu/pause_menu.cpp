#include "game/menu/pause_menu.h"

#include "game/shell/ui_all_nilo.h"
#include "ids/fonts.h"
#include "ids/sounds.h"
#include "runtime/canvas.h"

namespace nilo {

void pause_menu::press(button which) {
    if (quitting()) return press_in_quit_menu(which);
    // TODO(menu): hand the button to the page.
}

void pause_menu::press_in_quit_menu(button which) {
    if (which == button::left || which == button::right) {
        quit_menu_->turn(which);
        shell_.play_sound(snd::ms_gui_navigate);
        return;
    }
    if (which != button::a && which != button::b) return;

    switch (which == button::a ? quit_menu_->choice() : quit_choice::cancel) {
    case quit_choice::cancel:
        close_quit_menu();
        shell_.play_sound(snd::ms_gui_clickoff);
        break;
    case quit_choice::wake_up:
        close_quit_menu();
        shell_.wake_up();
        break;
    case quit_choice::reboot: shell_.start_reboot(); break;
    }
}

void pause_menu::key_captured(int /*code*/) {
    // TODO(menu): bind the key.
}

void pause_menu::drop_fusion_picks() {
    // TODO(menu): clear the picks.
}

void pause_menu::step() {
    constexpr double player_name_room = 79, dream_name_room = 132;
    const rt::canvas& ruler = shell_.world().canvas();
    const std::string& player = shell_.stats().player_name;
    const std::string& dream = shell_.common().dream_current;
    if (ruler.text_width(player, fnt::large_1x) > player_name_room) player_name_.scroll(player);
    if (ruler.text_width(dream, fnt::small_1x) > dream_name_room) dream_name_.scroll(dream);
}

void pause_menu::draw(rt::canvas& target) const {
    // TODO(menu): the pages, the quit menu's picture, and the hint line with its key glyph.
    if (!quitting()) return;
    const quit_hint hint = quit_menu_->hint();
    target.text({narrow_view_width / 2, view_height / 2}, hint.name,
                {.font = fnt::large_2x, .align = rt::align::centre, .outlined = true});
}

} // namespace nilo
