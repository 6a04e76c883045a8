/*
 * Receives the events of a loaded slot and passes them to the parts that handle play, talk, pause,
 * results and teleports. The flags of the common record choose the route: a step goes to the
 * paused game, a conversation or play, and presses and overlays branch in a similar way. In play,
 * a running transition is stepped until it yields a target, which the teleporter then carries out.
 * The parts share the shell and its records, so a flag changed by one of them redirects the events
 * that follow.
 */
#include "game/shell/ui_all_nilo.h"

#include "game/core/enemy_scaling.h"
#include "game/input/bindings.h"
#include "game/input/play_input.h"
#include "game/input/touch_pad.h"
#include "game/input/window_chrome.h"
#include "game/menu/pause_menu.h"
#include "game/mounts/parked_mount.h"
#include "game/npcs/ao_interaction_parent.h"
#include "game/player/player.h"
#include "game/presentation/music_box.h"
#include "game/shell/dialog/dialog_box.h"
#include "game/shell/hud.h"
#include "game/shell/interacting.h"
#include "game/shell/pause_control.h"
#include "game/shell/reboot.h"
#include "game/shell/results_screen.h"
#include "game/shell/run_clocks.h"
#include "game/shell/run_flow.h"
#include "game/shell/teleporter.h"
#include "game/shell/view.h"
#include "game/world/dreams.h"
#include "ids/art_interface.h"
#include "ids/rooms.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"

#include <stdexcept>

namespace nilo {
namespace {

constexpr double prompt_clock_speed = 0.5;
constexpr int wake_up_sound_priority = 99;
// The second pass comes just after the iris has carried out its wake-up.
constexpr int frames_to_first_reboot_pass = 5, frames_to_second_reboot_pass = 85;

} // namespace

// Members are built in the order of declaration and destroyed in reverse. `teleports` keeps
// references to `flow` and `results`, and `menu` is given `input`, so those must stay declared
// above them.
struct ui_all_nilo::parts {
    explicit parts(ui_all_nilo& shell)
        : input(shell, shell.interaction), flow(shell.game()), results(shell.game()),
          teleports(shell, flow, results), talk(shell.game()), menu(shell, input), pausing(shell) {}

    play_input input;
    run_flow flow;
    results_screen results;
    teleporter teleports;
    conversation talk;
    hud display;
    pause_menu menu;
    pause_control pausing;
};

ui_all_nilo& shell_of(const rt::world& world) {
    if (ui_all_nilo* shell = find_shell(world)) return *shell;
    throw std::logic_error("no save slot is loaded");
}

// Both are defined here because `parts` is complete only in this file, and the `unique_ptr` needs
// the full type to delete it. `parts_` stays null until `on_create`, so the accessors below must
// not be called earlier.
ui_all_nilo::ui_all_nilo() = default;
ui_all_nilo::~ui_all_nilo() = default;

conversation& ui_all_nilo::talk() const {
    return parts_->talk;
}

pause_menu& ui_all_nilo::menu() const {
    return parts_->menu;
}

play_input& ui_all_nilo::input() const {
    return parts_->input;
}

// Teleports

bool ui_all_nilo::iris_closing() const {
    // The flow is asked only for its direction, which says nothing about whether a transition
    // runs; hence the flag as well.
    return common().transition_active && !parts_->flow.opening();
}

bool ui_all_nilo::talk_ending() const {
    return talk().ending();
}

teleport_target ui_all_nilo::last_teleport() const {
    return parts_->flow.target();
}

void ui_all_nilo::request_teleport(teleport_target target) {
    cancel_hold(*this);
    parts_->flow.request(target);
}

void ui_all_nilo::resume() {
    menu().close_quit_menu();
    parts_->pausing.resume();
}

void ui_all_nilo::wake_up() {
    play_music(world(), {});
    play_sound(snd::se_all_wakeup, wake_up_sound_priority);
    // In a minigame, waking means going back to the dream around it. `perform` takes this target
    // as the way out because `dwad_active` is still set.
    parts_->flow.request_afresh(common().dwad_active ? teleport_target::dream_within_a_dream
                                                     : teleport_target::wake_up);
    input().handlers.force(play_timer::start);
}

void ui_all_nilo::start_reboot() {
    play_sound(snd::ms_gui_clickon);
    parts_->pausing.resume();
    parts_->flow.request_afresh(teleport_target::wake_up);
    timers.arm(play_timer::reboot, frames_to_first_reboot_pass);
}

// Life

void ui_all_nilo::on_create() {
    persistent = true;
    sprite = spr::ui_gui_prompt_clock;
    image_speed = prompt_clock_speed;

    saves().save_settings();
    game().load_slot();
    scale_enemies(data());
    // The machine opens on the first dream of its list.
    selection.dream_beaten = data().progress.beat_stage[dreams.front().zone] != 0;
    // Needed before the opening below and before any event that reaches through `parts_`. The slot
    // is loaded by then, so the parts are built over its data.
    parts_ = std::make_unique<parts>(*this);

    world().create<pc_all_player_instance>({}, pc_all_nilo::standing_depth);
    parts_->flow.open_from_black();
}

void ui_all_nilo::on_room_start() {
    const rt::room_id entered = world().room().id();
    // The pause and results rooms take the fixed page view and skip the rest, which concerns game
    // rooms.
    if (entered == rm::gui_m_00_00 || entered == rm::gui_g_00_00) return use_page_view(game());
    use_play_view(game());
    parts_->pausing.enter_game_room();
    forget_departed(*this);
    restore_parked_mount(world());
}

void ui_all_nilo::on_room_end() {
    parts_->pausing.leave_room();
}

void ui_all_nilo::on_clean_up() {
    world().canvas().flush_textures();
    common().map_pickups.clear();
    common().map_enemies.clear();
}

// Input

void ui_all_nilo::on_pads_changed() {
    choose_connected_pad(game());
}

void ui_all_nilo::on_input() {
    forget_departed(*this);
    // Without a player, steadiness and the nearest interaction keep their default values.
    play_situation now{.dialog_settled = talk().takes_input(), .dialog_shown = !talk().shown().box_hidden};
    if (const pc_all_nilo* player = player_of(world())) {
        now.player_steady = !player->in_free_air();
        if (const auto* nearest = world().nearest<ao_interaction_parent>(player->position()))
            now.nearest_interaction = nearest->id();
    }
    input().read(now);
}

void ui_all_nilo::on_timer(int fired) {
    switch (fired) {
    case play_timer::key_capture: menu().key_captured(input().temp_key); break;
    case play_timer::interact: complete_hold(*this); break;
    case play_timer::reboot: step_reboot(); break;
    default:
        // The remaining timers belong to the input, which may answer a firing with a button. A
        // firing that gives none has no further effect here.
        if (const std::optional<button> pressed = input().fire(fired)) press(*pressed);
    }
}

// The order of the tests is the order of precedence. Start and select go to the results first, are
// swallowed by a cutscene, and reach the pause control only when no dialog is open. Other buttons
// pass over the first two tests, so a cutscene does not stop them from reaching a dialog or the
// menu.
void ui_all_nilo::press(button which) {
    const bool start_or_select = which == button::start || which == button::select;
    if (start_or_select && common().scoring_active) {
        // The first press finishes the results display, and a press on the finished display leaves
        // it.
        parts_->results.is_complete() ? parts_->teleports.leave_results() : parts_->results.complete();
    } else if (start_or_select && common().cutscene_active) {
        return;
    } else if (common().dialog_active) {
        talk().press(which);
    } else if (start_or_select) {
        parts_->pausing.press(which);
    } else {
        menu().press(which);
    }
}

// Runs once for each pass, and `game_reboot` tells them apart: while it is down the reboot is
// prepared and the timer armed again, and once it is up the reboot is finished.
void ui_all_nilo::step_reboot() {
    if (common().game_reboot) return finish_reboot(*this);
    prepare_reboot(*this);
    timers.arm(play_timer::reboot, frames_to_second_reboot_pass);
}

// The step

void ui_all_nilo::on_step() {
    // Stands before the branches, so that the fade runs on through pauses and conversations too.
    parts_->flow.step_fade();
    if (common().game_paused)
        step_paused();
    else if (common().dialog_active)
        step_conversation();
    else
        step_play();
    parts_->pausing.step();
}

void ui_all_nilo::step_paused() {
    count_paused_frame(data());
    menu().step();
}

void ui_all_nilo::step_conversation() {
    // The transition itself is not stepped during a conversation, so no teleport can be carried
    // out in the middle of one.
    parts_->flow.step_outside_transition();
    count_paused_frame(data());
    if (talk().step()) interaction.clear();
}

void ui_all_nilo::step_play() {
    common().scoring_active ? parts_->results.step() : step_dream_clocks(game());
    if (common().transition_active) {
        // Frames under a running transition count as paused, not as play. A target comes back only
        // on the black step, and `perform` changes the room from within this one.
        count_paused_frame(data());
        if (const auto due = parts_->flow.step_transition()) parts_->teleports.perform(*due);
    } else {
        parts_->flow.step_outside_transition();
        count_play_frame(game());
    }
}

// Drawing

void ui_all_nilo::on_draw_begin(rt::canvas& /*target*/) {
    common().view_x = world().camera().position.x;
    common().view_y = world().camera().position.y;
}

void ui_all_nilo::on_draw(rt::canvas& target) {
    if (world().room().id() == rm::gui_m_00_00) menu().draw(target);
}

void ui_all_nilo::on_draw_end(rt::canvas& target) {
    if (common().game_paused) return;
    if (common().scoring_active) parts_->results.draw(target, prompt_clock());
    parts_->flow.draw(target);
    // While the results are up the fade is left to `on_overlay`. In a conversation neither place
    // draws it, though its value keeps falling.
    if (!common().scoring_active && !common().dialog_active) parts_->flow.draw_fade(target);
}

void ui_all_nilo::on_post_draw(rt::canvas& target) {
    target.game_image(image_area(data()));
}

void ui_all_nilo::on_overlay_begin(rt::canvas& target) {
    draw_letterbox(target, data());
}

// Later calls cover earlier ones, so the dialog box lies over the touch pad and the pad over the
// portraits. The window frame and the veil for a lost focus come last, whichever branch was taken.
void ui_all_nilo::on_overlay(rt::canvas& target) {
    if (common().game_paused) {
        draw_touch_pad(target, data());
    } else if (common().dialog_active) {
        draw_portraits(target, data(), talk().shown());
        draw_touch_pad(target, data());
        draw_dialog_box(target, game(), talk().shown(), prompt_clock());
    } else if (common().scoring_active) {
        parts_->flow.draw_fade(target);
        draw_touch_pad(target, data());
    } else {
        draw_touch_pad(target, data());
        parts_->display.draw(target, data());
        if (boss.boss_hpbar) draw_boss_bar(target, data(), boss);
    }
    input().switching.draw(target, common());
    draw_window_frame(target, data());
    if (!world().input().focused) draw_focus_veil(target, common());
}

} // namespace nilo
