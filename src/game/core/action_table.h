/*
 * Ties each action to its title and its default key and pad button in one table, which row_of
 * searches by action.
 */
#pragma once

#include "game/core/buttons.h"
#include "runtime/input.h"

namespace nilo {

struct action_row {
    action bound;
    std::string_view title;
    // Letters and rt::key codes share this one int.
    int default_key;
    int default_pad; ///< Also the picture of the action's button on the touch pad.
};

/// In the order of the controls page.
inline constexpr std::array<action_row, count_of<action>> action_table{{
    {action::interacttalk, "INTERACT/TALK", 'W', rt::pad::up},
    {action::moveleft, "MOVE LEFT", 'A', rt::pad::left},
    {action::moveright, "MOVE RIGHT", 'D', rt::pad::right},
    {action::crouchdown, "CROUCH DOWN", 'S', rt::pad::down},
    {action::quitmenu, "QUIT MENU", rt::key::escape, rt::pad::select},
    {action::pausemenu, "PAUSE MENU", rt::key::space, rt::pad::start},
    {action::thoughtcast, "THOUGHT CAST", 'V', rt::pad::y},
    {action::conceptpower, "CONCEPT POWER", 'B', rt::pad::x},
    {action::canceldash, "CANCEL/DASH", 'M', rt::pad::b},
    {action::selectjump, "SELECT/JUMP", 'N', rt::pad::a},
}};

// Searches by `bound`, so the rows may be reordered without regard to the enum; crouchdown is
// found at place 3. The loop has no end test, so each action must keep a row.
constexpr const action_row& row_of(action which) {
    std::size_t place = 0;
    while (action_table[place].bound != which) ++place;
    return action_table[place];
}

} // namespace nilo
