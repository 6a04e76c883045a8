#pragma once

#include "game/frontend/key_hints.h"
#include "game/frontend/naming_grid.h"

#include <string>

namespace nilo {

class game;

/// Edits the name of a new slot, by typing or by picking from the grid.
class naming_keyboard {
public:
    explicit naming_keyboard(game& played) : played_(played) {}

    const std::string& name() const { return name_; }

    /// Offers the hero's own name.
    void open();
    /// False for an empty name, which can't be finished.
    [[nodiscard]] bool finish();
    void cancel();
    /// Once the name has been saved: the next starts from the first cell.
    void rewind();

    void move_cursor(int across, int down);
    void place_cursor(grid_cell cell) { cursor_ = cell; }
    void enter_cursor_cell();
    /// `typed` is the character that this very press produced, if any.
    void type_key(int code, char32_t typed);
    /// The button that erases is no key of the grid, so the last key stops showing as pressed.
    void erase_by_button();

    /// Runs on every screen.
    void run_flash();
    void blink_caret();
    /// The panel and its hints, over the file select's backdrop.
    void draw(rt::canvas& target, const hint_context& hints) const;

private:
    bool can_show(char32_t typed) const;
    void enter(char character, grid_cell cell);
    void append(char character);
    void erase();

    game& played_;
    std::string name_;
    grid_cell cursor_;
    grid_cell keypress_; ///< The last key entered.
    bool keypress_shown_ = true;
    int keypress_index_ = 0;  ///< The frame of its flash; 0 at rest.
    double naming_alpha_ = 1; ///< Falls from 1 to -1; the caret shows its size.
};

} // namespace nilo
