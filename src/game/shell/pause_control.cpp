/*
 * Pauses by leaving the game room, kept persistent, for the pause room, and resumes by going back
 * to it. The flag game_paused goes up in `pause` before the room changes and comes down in
 * `enter_game_room`, so it holds through both changes, and `leave_room` relies on that. Start and
 * select share the quick switches and differ in direction and in the quit menu.
 */
#include "game/shell/pause_control.h"

#include "game/input/play_input.h"
#include "game/menu/pause_menu.h"
#include "game/player/player.h"
#include "game/shell/interacting.h"
#include "game/shell/quick_switch.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/rooms.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

/// False if neither button is held.
bool quick_switch(game& running, rotation way) {
    if (running.data.common.held(button::x)) {
        rotate_concept(running, way);
        return true;
    }
    if (!running.data.common.held(button::y)) return false;
    if (pc_all_nilo* player = player_of(running.world())) player->timers.stop(pc_all_nilo::cast_timer);
    rotate_thought(running, way);
    return true;
}

} // namespace

void pause_control::press(button which) {
    which == button::start ? press_start() : press_select();
}

void pause_control::step() {
    const common_record& common = shell_.common();
    // Nothing else could end this: the iris waits for the pause, and the buttons wait for the iris.
    if (common.game_paused && common.transition_active && shell_.timers[play_timer::start] != 1)
        shell_.resume();

    const bool away = !shell_.world().input().focused || shell_.input().switching.pending();
    const bool busy = common.game_paused || common.dialog_active || common.scoring_active ||
                      common.cutscene_active || common.transition_active;
    // The handler is armed only if the player is away and nothing else is going on, and
    // `automatic_` is worked out anew on each step. While it is set, press_start goes straight to
    // the pause.
    automatic_ = away && !busy && shell_.input().handlers.arm(play_timer::start);
}

void pause_control::press_start() {
    if (!shell_.common().game_paused) {
        // Without the focus a button goes on reading as held, which must not turn the pause into a switch.
        if (automatic_ || !quick_switch(shell_.game(), rotation::forward)) pause();
        return;
    }
    if (shell_.menu().quitting()) {
        shell_.menu().close_quit_menu();
    } else {
        shell_.menu().drop_fusion_picks();
        resume();
    }
    if (!shell_.common().transition_active) shell_.play_sound(snd::ms_gui_clickoff);
}

void pause_control::press_select() {
    if (shell_.menu().quitting()) {
        shell_.resume();
        shell_.play_sound(snd::ms_gui_clickoff);
    } else if (shell_.common().game_paused) {
        shell_.menu().open_quit_menu();
        shell_.play_sound(snd::ms_gui_clickon);
        shell_.menu().drop_fusion_picks();
    } else if (!quick_switch(shell_.game(), rotation::backward)) {
        pause();
        // A pause is refused during a transition, so the flag is checked before the quit menu
        // opens over a game that is still running.
        if (shell_.common().game_paused) shell_.menu().open_quit_menu();
    }
}

void pause_control::pause() {
    if (shell_.common().transition_active) return;
    rt::world& world = shell_.world();
    shell_.common().game_paused = true;
    cancel_hold(shell_);
    // The dreamer stays behind in the frozen room.
    if (pc_all_nilo* player = player_of(world)) {
        player->persistent = false;
        player->particles.set_frozen(true);
    }
    // Keeps the room's contents for the return.
    world.room().persistent = true;
    world.go_to(rm::gui_m_00_00);
}

void pause_control::resume() {
    shell_.world().go_to(room_current_);
}

void pause_control::enter_game_room() {
    // This is where `resume` goes back to, so calling it for the pause room would lose the way to
    // the game.
    room_current_ = shell_.world().room().id();
    shell_.common().game_paused = false;
    if (pc_all_nilo* player = player_of(shell_.world())) {
        player->persistent = true;
        player->particles.set_frozen(false);
    }
}

void pause_control::leave_room() {
    rt::world& world = shell_.world();
    // A room that has been paused still carries the persistent mark from `pause`. Leaving it in
    // play clears the mark, while leaving it for the pause room must not.
    if (!shell_.common().game_paused) world.room().persistent = false;
    if (shell_.common().transition_active) world.canvas().flush_textures();
    if (world.room().id() == rm::gui_m_00_00) world.canvas().flush_textures("menu");
}

} // namespace nilo
