/*
 * Runs the startup screens as a state machine whose state is startup_menu_. Fired timers arrive in
 * on_timer, pass through press and end in a confirm, back or move method, which acts according to
 * the screen that is up. Stepping and drawing follow the same state, so a change of screen takes
 * effect in both at once. Confirming a used slot changes no screen: it sets slot_chosen_, which
 * the owner can read through slot_chosen.
 */
#include "game/frontend/startup_menus.h"

#include "game/actor.h"
#include "game/frontend/web_links.h"
#include "ids/sounds.h"
#include "runtime/host.h"

namespace nilo {

using enum startup_screen;

// Members are built in the order of their declaration, so input_ receives *this before title_,
// slots_ and naming_ exist. Its constructor may keep the reference but must not ask for anything
// those three answer.
startup_menus::startup_menus(actor& owner, rt::particle_system& particles, slot_summaries slots)
    : owner_(owner), input_(owner, *this), title_(owner.game(), particles),
      slots_(owner.game(), std::move(slots)), naming_(owner.game()) {}

void startup_menus::read_input() {
    if (title_.faded_in()) input_.read();
}

void startup_menus::on_timer(title_timer::slot fired) {
    // Typed keys and links skip the acts check that the button timers below must pass.
    if (fired == title_timer::typed_key)
        naming_.type_key(input_.temp_key, input_.temp_char);
    else if (fired == title_timer::link)
        open_link();
    else if (input_.handlers.acts(fired))
        press(fired);
}

void startup_menus::open_link() {
    if (const auto address = link_address(owner_.game().files(), input_.mouse_privacy))
        owner_.world().host().open_link(*address);
}

void startup_menus::press(title_timer::slot handler) {
    switch (handler) {
    case title_timer::confirm: confirm(); break;
    case title_timer::back: back(); break;
    // Rows count downwards, hence -1 for up.
    case title_timer::up: move_vertically(-1); break;
    case title_timer::down: move_vertically(+1); break;
    case title_timer::left: move_sideways(-1); break;
    case title_timer::right: move_sideways(+1); break;
    case title_timer::grid_cell: naming_.enter_cursor_cell(); break;
    default: break;
    }
}

void startup_menus::confirm() {
    switch (startup_menu_) {
    case title:
        // False means that the press was spent on stopping the credits or skipping the intro; the
        // title stays up and needs another press.
        if (title_.confirm()) startup_menu_ = file_select;
        break;
    case file_select: confirm_slot(); break;
    case delete_prompt:
        slots_.accept_answer();
        close_delete_prompt();
        break;
    case naming: finish_name(); break;
    case difficulty:
        // The name must be read before the keyboard is rewound. The new slot is not entered yet:
        // back on the file select, the player confirms it like any used one.
        slots_.create_slot(naming_.name());
        naming_.rewind();
        startup_menu_ = file_select;
        break;
    }
}

void startup_menus::confirm_slot() {
    slot_chosen_ = slots_.cursor_slot_used();
    if (slot_chosen_) return;
    owner_.play_sound(snd::ms_gui_clickon);
    naming_.open();
    startup_menu_ = naming;
}

void startup_menus::finish_name() {
    // While the keyboard does not accept the name, the naming screen stays. Both confirm and the
    // input layer come through here.
    if (naming_.finish()) startup_menu_ = difficulty;
}

void startup_menus::back() {
    switch (startup_menu_) {
    case title: title_.back(); break;
    case file_select:
        owner_.play_sound(snd::ms_gui_clickoff);
        // The timeline stood still during the file select, so it is set back to just before the
        // title, which then fades in anew.
        title_.skip_to_title();
        startup_menu_ = title;
        break;
    case delete_prompt:
        slots_.withdraw_answer();
        close_delete_prompt();
        break;
    case naming:
        naming_.cancel();
        startup_menu_ = file_select;
        break;
    case difficulty:
        owner_.play_sound(snd::ms_gui_clickoff);
        startup_menu_ = naming;
        break;
    }
}

void startup_menus::close_delete_prompt() {
    // This is the length of the hold bar; left as it was, the bar would still be there when the
    // file select returns.
    input_.file_deletion = 0;
    startup_menu_ = file_select;
}

void startup_menus::move_vertically(int down) {
    if (startup_menu_ == title && down < 0) title_.start_credits();
    if (startup_menu_ == naming) naming_.move_cursor(0, down);
    if (startup_menu_ == file_select) {
        slots_.move_cursor(down);
        // A hold begun on one slot must not count towards deleting another.
        input_.file_deletion = 0;
    }
}

void startup_menus::move_sideways(int across) {
    // With two answers, left and right both mean the other one, so the direction is dropped here
    // and for the difficulty.
    if (startup_menu_ == delete_prompt) slots_.toggle_answer();
    if (startup_menu_ == naming) naming_.move_cursor(across, 0);
    if (startup_menu_ == difficulty) slots_.toggle_difficulty();
}

void startup_menus::step() {
    naming_.run_flash();
    if (startup_menu_ == naming) naming_.blink_caret();
    // Stepped on its own screen alone, which is what freezes the timeline elsewhere.
    if (startup_menu_ == title) title_.step();
}

void startup_menus::draw(rt::canvas& target) const {
    const hint_context hints{owner_.data().controls.con_method, owner_.image_index};
    switch (startup_menu_) {
    case title: title_.draw(target, hints, input_.mouse_anim); break;
    case file_select: slots_.draw_file_select(target, hints, input_.file_deletion); break;
    case delete_prompt:
        // The prompt goes over the file select, hold bar included, as the hold is not reset until
        // the prompt closes.
        slots_.draw_file_select(target, hints, input_.file_deletion);
        slots_.draw_delete_prompt(target, hints);
        break;
    case naming:
        slots_.draw_backdrop(target, hints);
        naming_.draw(target, hints);
        break;
    case difficulty: slots_.draw_difficulty(target, hints); break;
    }
}

void startup_menus::draw_foreground(rt::canvas& target) const {
    if (startup_menu_ == title) title_.draw_foreground(target);
}

void startup_menus::draw_caption(rt::canvas& target) const {
    if (startup_menu_ == title) title_.draw_caption(target);
}

} // namespace nilo
