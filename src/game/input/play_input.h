#pragma once

#include "game/input/button_handlers.h"
#include "game/input/interaction_hold.h"
#include "game/input/method_switch.h"

#include <optional>

namespace nilo {

class actor;

/// The timers of the in-game interface.
namespace play_timer {
enum slot { up, left, down, right, confirm, key_capture, start, select, interact, y, back, reboot };
}

/// What the input layer has to know of the conversation and of the player's surroundings in one frame.
struct play_situation {
    bool dialog_settled = false; ///< The box is neither fading in nor ending.
    bool dialog_shown = false;   ///< The player has not hidden the box.
    bool player_steady = false;  ///< On the ground or hovering.
    rt::instance_id nearest_interaction = rt::instance_id::none;
};

/// The input layer while a slot is played: polls the buttons and arms at most one of its owner's handlers.
class play_input {
public:
    play_input(actor& owner, interaction_hold& interaction);

    /// The owner's `on_input`.
    void read(const play_situation& now);
    /// The owner's `on_timer`, for a button's handler. Gives the button if this firing acts.
    std::optional<button> fire(int slot);
    /// Makes a button's handler busy as if it had just acted.
    void hold_off(button which);

    button_handlers handlers;
    method_switch switching;

    bool menu_select = false;   ///< A row of the controls page waits for its key.
    int temp_key = 0;           ///< The key or pad button that was captured for it.
    bool menu_showitem = false; ///< The item card is shown.
    int left_accel = 0;         ///< Raised by the handler, and lost when the button is let go.
    int right_accel = 0;

private:
    // Each of these four returns true if it has taken the frame.
    bool capture_key();
    bool dispatch(const play_situation& now);
    bool dispatch_paused();
    bool dispatch_conversation(const play_situation& now);

    bool on_press(button which, play_timer::slot handler);
    bool on_hold(button which, play_timer::slot handler);
    void hold_interaction(const play_situation& now);

    actor& owner_;
    interaction_hold& interaction_;
};

} // namespace nilo
