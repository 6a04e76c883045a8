/*
 * Finishes, calls off or tidies up the hold kept in the shell's interaction state, where
 * act_interacttalk tells that the player's own hold is on.
 */
#include "game/shell/interacting.h"

#include "game/input/play_input.h"
#include "game/npcs/ao_interaction_parent.h"
#include "game/player/player.h"
#include "game/shell/dialog/conversation.h"
#include "game/shell/ui_all_nilo.h"

namespace nilo {

void complete_hold(ui_all_nilo& shell) {
    interaction_state& link = shell.interaction;
    if (shell.common().game_paused) {
        shell.timers.arm(play_timer::interact, 1); // It waits for the game room.
    } else if (!link.interaction_dialog) {
        if (rt::instance* target = shell.world().find(link.target_inst))
            target->timers.arm(ao_interaction_parent::action_timer, 1);
        link.act_interacttalk = false;
    } else if (!shell.common().dialog_active) {
        // A conversation that starts leaves the flag set and ends the player's flight. Without a
        // text, or if the start is refused, the flag is cleared to release the hold.
        if (link.dialog_text && shell.talk().start(*link.dialog_text, link.dialog_target)) {
            if (pc_all_nilo* player = player_of(shell.world())) player->flight = false;
        } else {
            link.act_interacttalk = false;
        }
    }
}

void cancel_hold(ui_all_nilo& shell) {
    interaction_state& link = shell.interaction;
    // With the flag clear the timer is left running, which is how a forced conversation gets to
    // open.
    if (!link.act_interacttalk || shell.common().dialog_active) return;
    shell.timers.stop(play_timer::interact);
    link.act_interacttalk = false;
    link.target_inst = rt::instance_id::none;
}

void forget_departed(ui_all_nilo& shell) {
    if (shell.common().game_paused) return; // They only wait in the frozen room.
    for (rt::instance_id* held : {&shell.interaction.interaction_id, &shell.interaction.target_inst})
        if (!shell.world().find(*held)) *held = rt::instance_id::none;
}

} // namespace nilo
