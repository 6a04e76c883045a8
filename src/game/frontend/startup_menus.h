#pragma once

#include "game/frontend/naming_keyboard.h"
#include "game/frontend/slot_menus.h"
#include "game/frontend/title_sequence.h"
#include "game/input/title_input.h"

namespace nilo {

/// The way from the title to a chosen slot: which screen is up, and what each button means there.
class startup_menus final : public title_screens {
public:
    /// The owner's timers serve the buttons.
    startup_menus(actor& owner, rt::particle_system& particles, slot_summaries slots);

    /// The player has confirmed a used slot, which is the current one.
    bool slot_chosen() const { return slot_chosen_; }

    void read_input();
    /// One of the timers that the input layer arms.
    void on_timer(title_timer::slot fired);
    void step();

    void draw(rt::canvas& target) const;
    void draw_foreground(rt::canvas& target) const;
    /// Into the window, under its frame.
    void draw_caption(rt::canvas& target) const;
    const method_switch& switching() const { return input_.switching; }

    startup_screen screen() const override { return startup_menu_; }

private:
    bool links_shown() const override { return title_.links_shown(); }
    bool cursor_slot_used() const override { return slots_.cursor_slot_used(); }
    void scroll_credits(double pixels) override { title_.scroll_credits(pixels); }
    void open_delete_prompt() override { startup_menu_ = startup_screen::delete_prompt; }
    void move_naming_cursor(int column, int row) override { naming_.place_cursor({column, row}); }
    void erase_letter() override { naming_.erase_by_button(); }
    void finish_name() override;

    /// Opens the link that was clicked, if it leads anywhere.
    void open_link();
    void press(title_timer::slot handler);
    void confirm();
    void confirm_slot();
    void back();
    void move_vertically(int down);
    void move_sideways(int across);
    void close_delete_prompt();

    actor& owner_;
    startup_screen startup_menu_ = startup_screen::title;
    bool slot_chosen_ = false;
    title_input input_;
    title_sequence title_;
    slot_menus slots_;
    naming_keyboard naming_;
};

} // namespace nilo
