/*
 * Hands each button to the quit menu while that is open and otherwise to the page in front, then
 * turns the page_change that comes back into a new page_. The status and options pages are members
 * and keep their state between visits, while a vault page is built for each visit.
 */
#include "game/menu/pause_menu.h"

#include "game/menu/status/status_layer.h"
#include "game/menu/vault/vault_page.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/sounds.h"

namespace nilo {

pause_menu::pause_menu(ui_all_nilo& shell, play_input& input)
    : shell_(shell), context_(shell.game(), input, shell.image_index) {}

void pause_menu::press(button which) {
    quitting() ? press_in_quit_menu(which) : follow(page_->press(which));
}

void pause_menu::follow(const page_change& change) {
    if (std::holds_alternative<to_status>(change)) {
        page_ = &status_;
    } else if (std::holds_alternative<to_options>(change)) {
        page_ = &options_;
    } else if (const auto* wanted = std::get_if<to_vault>(&change)) {
        // The vault page of the visit before is destroyed by this assignment, so page_ has to be
        // set right after it.
        vault_ = std::make_unique<vault_page>(context_, wanted->kind);
        page_ = vault_.get();
    }
}

void pause_menu::press_in_quit_menu(button which) {
    if (is_sideways(which)) {
        quit_menu_->turn(which);
        context_.play(snd::ms_gui_navigate);
        return;
    }
    if (which != button::a && which != button::b) return;

    // b counts as cancel, whichever card is chosen.
    switch (which == button::a ? quit_menu_->choice() : quit_choice::cancel) {
    case quit_choice::cancel:
        close_quit_menu();
        context_.play(snd::ms_gui_clickoff);
        break;
    case quit_choice::wake_up:
        // quit_menu_ outlasts a pause unless it is cleared here.
        close_quit_menu();
        shell_.wake_up();
        break;
    case quit_choice::reboot: shell_.start_reboot(); break;
    }
}

void pause_menu::draw(rt::canvas& target) const {
    draw_status_layer(target, context_, status_.hovered_slot());
    header_.draw_under_page(target);
    quitting() ? quit_menu_->draw(target, context_) : page_->draw(target);
    header_.draw_over_page(target);
    draw_hint_line(target, context_, hint());
}

} // namespace nilo
