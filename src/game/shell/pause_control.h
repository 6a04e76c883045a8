#pragma once

#include "game/core/buttons.h"
#include "runtime/files/ids.h"

namespace nilo {

class ui_all_nilo;

/// Start and select in play and in the pause room: freezing the game room, the quit menu, and the quick
/// switches that they make while the attack or the thought button is held.
class pause_control {
public:
    explicit pause_control(ui_all_nilo& shell) : shell_(shell) {}

    /// Start or select.
    void press(button which);
    /// Pauses by itself when the player is away, or is changing the control method.
    void step();
    /// Back to the frozen room, without a sound.
    void resume();

    /// For every room but the pause and results rooms.
    void enter_game_room();
    void leave_room();

private:
    void press_start();
    void press_select();
    /// Does nothing during a transition, whose iris would stand still with every button locked out.
    void pause();

    ui_all_nilo& shell_;
    rt::room_id room_current_; ///< The last game room.
    bool automatic_ = false;   ///< The start handler was armed by `step`, and not by the player.
};

} // namespace nilo
