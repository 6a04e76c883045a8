#pragma once

// The shell's side of the hold on something to talk to or use. The input layer counts the hold down.
namespace nilo {

class ui_all_nilo;

/// Starts the conversation, or the target's own action.
void complete_hold(ui_all_nilo& shell);
/// Calls off the player's own hold. A conversation that is being forced on the player still opens.
void cancel_hold(ui_all_nilo& shell);
/// Drops the ids of those who have ended, with their room or otherwise.
void forget_departed(ui_all_nilo& shell);

} // namespace nilo
