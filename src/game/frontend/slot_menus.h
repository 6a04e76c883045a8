#pragma once

#include "game/frontend/key_hints.h"
#include "game/frontend/slot_summary.h"

#include <string>

namespace nilo {

class game;

/// The three save slots, and the choices about the one under the cursor: file select, the delete prompt and
/// the difficulty of a new game. Their pictures are in slot_screens.cpp.
class slot_menus {
public:
    slot_menus(game& played, slot_summaries slots) : played_(played), slots_(std::move(slots)) {}

    bool cursor_slot_used() const { return !slots_[cursor()].empty(); }
    void move_cursor(int down);

    void toggle_answer();
    /// Deletes the slot if yes is marked.
    void accept_answer();
    void withdraw_answer();

    /// Nightmare is refused until the game has been won.
    void toggle_difficulty();
    void create_slot(const std::string& name);

    /// The empty cards and the cursor.
    void draw_backdrop(rt::canvas& target, const hint_context& hints) const;
    /// `held` is how far the hold that asks for deletion has come, in pixels.
    void draw_file_select(rt::canvas& target, const hint_context& hints, int held) const;
    /// Over the file select.
    void draw_delete_prompt(rt::canvas& target, const hint_context& hints) const;
    void draw_difficulty(rt::canvas& target, const hint_context& hints) const;

private:
    int cursor() const;

    game& played_;
    slot_summaries slots_;
    bool delete_marked_ = false;
    /// A choice stays marked when the player backs out, but is the slot's only once that is created.
    std::array<bool, slot_count> nightmare_marked_{};
};

} // namespace nilo
