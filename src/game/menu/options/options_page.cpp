/*
 * Runs the options page as a small set of states: on a tab's header, on a row, stepping a row's
 * value, or waiting for a key. `press` sends each button to the handler for the present state, and
 * `capture` takes the raw code that ends a wait. The wait is kept in `play_input::menu_select`,
 * while stepping is kept in `editing_`. Settings are written straight to the records and saved at
 * once, so there is nothing to cancel or apply later.
 */
#include "game/menu/options/options_page.h"

#include "game/input/bindings.h"
#include "game/input/play_input.h"
#include "game/menu/menu_context.h"
#include "game/menu/options/options_drawing.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"

#include <fmt/format.h>

namespace nilo {

const option_row* options_page::current_row() const {
    const std::optional<int> row = cursor_.row();
    // The pointer leads into the constant table and stays valid after the cursor moves. The index
    // fits the open tab because turning the tabs drops the row.
    return row ? &row_of(tab_).rows[static_cast<std::size_t>(*row)] : nullptr;
}

page_change options_page::press(button which) {
    const option_row* row = current_row();
    // Tested first, so that directions step the value and do not move the cursor. The row cannot
    // be null here: `confirm` starts editing only on a value row, and the cursor stays put until
    // editing ends.
    if (editing_) {
        press_while_editing(row->as<value_row>()->value, which);
    } else if (is_direction(which)) {
        move(which);
    } else if (which == button::y) {
        return stay_on_page{};
    } else if (!row) {
        menu_.play(snd::ms_gui_clickoff);
        return to_status{};
    } else if (which == button::a) {
        confirm(*row);
    } else {
        cursor_.to_header();
        menu_.play(tab_ == options_tab::gameplay ? snd::ms_gui_navigate : snd::ms_gui_clickoff);
    }
    return stay_on_page{};
}

void options_page::move(button way) {
    if (is_sideways(way)) {
        tab_ = cycled(tab_, way == button::right ? 1 : -1);
        // The old row number means nothing in another tab's list, which may be shorter.
        cursor_.to_header();
    } else {
        // From the header, down enters at the first row and up at the last.
        cursor_.move(way == button::down ? 1 : -1, static_cast<int>(row_of(tab_).rows.size()));
    }
    menu_.play(snd::ms_gui_navigate);
}

void options_page::confirm(const option_row& row) {
    if (row.as<value_row>()) {
        editing_ = true;
    } else if (row.as<key_row>()) {
        // Nothing is bound yet; `capture` does that when a code arrives.
        menu_.input().menu_select = true;
    } else {
        row.as<switch_row>() ? toggle(*row.as<switch_row>()) : row.as<reset_row>()->restore(menu_.data());
        // Applied after every switch or reset, as both the interpolation switch and the window
        // tab's reset can change it.
        menu_.game().world().canvas().set_filtering(menu_.data().window.win_interpolation);
        menu_.saves().save_settings();
    }
    // Last, so that the click of a volume reset is heard at the new level.
    menu_.play(snd::ms_gui_clickon);
}

void options_page::toggle(const switch_row& row) {
    records& all = menu_.data();
    // Read before the loop, which also clears this row's own switch. With TWO on, confirming ONE
    // clears all three and then sets ONE; confirming ONE again leaves all three off.
    const bool on = !row.setting(all);
    for (const option_row& other : row_of(tab_).rows) {
        const switch_row* rival = other.as<switch_row>();
        // A switch that is not exclusive leaves the others as they are.
        if (row.exclusive && rival && rival->exclusive) rival->setting(all) = false;
    }
    row.setting(all) = on;
}

void options_page::press_while_editing(option_value edited, button which) {
    // Both buttons keep the value, as each step has already been saved.
    if (which == button::a || which == button::b) {
        editing_ = false;
        menu_.play(snd::ms_gui_clickoff);
    } else if (is_sideways(which)) {
        // A refused step changes and saves nothing.
        if (!can_step(menu_.data(), edited, which)) return menu_.play(snd::ms_gui_clickwrong);
        menu_.play(snd::ms_gui_navigate);
        step_value(menu_.data(), edited, which);
        menu_.saves().save_settings();
    }
}

void options_page::capture(int code) {
    play_input& input = menu_.input();
    if (!input.menu_select) return;
    // Relies on the cursor being on a key row, as it was when `confirm` began the wait.
    const action waiting = current_row()->as<key_row>()->bound;
    // Under touch control `bind` is not called and the wait simply ends. Otherwise a refused code
    // returns here with the wait still on, so that another key can be tried.
    if (menu_.data().controls.con_method != control_method::touch && !bind(waiting, code)) return;

    menu_.play(snd::ms_gui_clickoff);
    input.menu_select = false;
    // Directions act while held, and the key that was just bound is still down.
    if (is_direction(button_of(waiting))) input.hold_off(button_of(waiting));
}

bool options_page::bind(action which, int code) {
    controls_record& controls = menu_.data().controls;
    // The control method decides which set of bindings the code belongs to: anything but the
    // keyboard goes to the pad's, and touch has been turned away by `capture`.
    const binding_result result = controls.con_method == control_method::keyboard
                                      ? bind_key(controls, which, code)
                                      : bind_pad_button(controls, which, code);
    if (result == binding_result::in_use) menu_.play(snd::ms_gui_clickwrong);
    if (result == binding_result::bound) menu_.saves().save_settings();
    return result == binding_result::bound;
}

// Gives the line in pieces, with the glyph of a button to go between the last two. On the gameplay
// header they read "GAMEPLAY TAB", "- SELECT GAME SETTINGS (PRESS " and " TO ACCESS)", and
// `crouchdown` is named because down enters the list.
hint_line options_page::hint() const {
    const tab_row& tab = row_of(tab_);
    const option_row* row = current_row();
    if (!row)
        return {fmt::format("{} TAB", name_of(tab_)), fmt::format("- {} {} (PRESS ", tab.verb, tab.subject),
                " TO ACCESS)", action::crouchdown};

    const std::string title(row->title);
    if (const auto* number = row->as<value_row>())
        return {editing_ ? std::string(number->editing_title) : title,
                fmt::format("{} - ADJUST {} (PRESS ", value_text(menu_.data(), number->value),
                            quantity_of(number->value)),
                editing_ ? " TO ACCEPT)" : " TO ACCESS)"};
    if (const auto* choice = row->as<switch_row>())
        return {title, fmt::format("- {} (PRESS ", choice->hint), " TO TOGGLE)"};
    if (row->as<key_row>()) return {title, "- SET WITH ", ", THEN PRESS AN UNUSED KEY"};
    // Only the reset row is left by now.
    return {title, fmt::format("- RESETS ALL {} (PRESS ", tab.subject), " TO RESET)"};
}

void options_page::draw(rt::canvas& target) const {
    draw_options(target, {.all = menu_.data(),
                          .tab = tab_,
                          .row = current_row(),
                          .first_shown = cursor_.first_shown(),
                          .changing = editing_ || menu_.input().menu_select,
                          .clock = menu_.prompt_clock()});
}

} // namespace nilo
