#pragma once

// The end of a loaded slot, in two passes around the iris that hides it.
namespace nilo {

class ui_all_nilo;

/// Saves, and lets nothing outlive the room but the shell, the player and the music.
void prepare_reboot(ui_all_nilo& shell);
/// Ends the shell and the player and returns to the start room, whose boot makes every record anew.
void finish_reboot(ui_all_nilo& shell);

} // namespace nilo
