/*
 * Reads the devices once per call during play and arms at most one button handler from them. A
 * read goes from polling through key capture, method switch and dispatch to the volume knob, and
 * stops at the first step that takes the frame. Dispatch chooses the buttons that count by
 * situation: conversation, pause menu or free play. An armed handler comes back later through
 * fire, which tells the owner which button to act on. Holding up to interact runs beside this, on
 * its own timer and a record held by reference.
 */
#include "game/input/play_input.h"

#include "game/actor.h"
#include "game/input/button_polling.h"
#include "game/input/volume_knob.h"

namespace nilo {
namespace {

constexpr int menu_delay = 15;

struct handler_row {
    play_timer::slot slot;
    button answers;
};

// Slots without a row here, such as interact and key_capture, make fire return nothing.
constexpr handler_row handler_rows[] = {
    {play_timer::up, button::up},         {play_timer::left, button::left},
    {play_timer::down, button::down},     {play_timer::right, button::right},
    {play_timer::confirm, button::a},     {play_timer::start, button::start},
    {play_timer::select, button::select}, {play_timer::y, button::y},
    {play_timer::back, button::b},
};

/// The lowest standard code that went down in this frame, else the lowest raw button.
std::optional<int> newly_pressed(const rt::pad_state& pad) {
    for (int code = rt::pad::first_standard; code <= rt::pad::last_standard; ++code)
        if (pad[code].pressed()) return code;
    for (int code = 0; code < rt::pad::raw_buttons; ++code)
        if (pad[code].pressed()) return code;
    return std::nullopt;
}

std::optional<int> newly_pressed(const rt::keyboard_state& keyboard) {
    return keyboard.any_pressed() ? std::optional(keyboard.last_key()) : std::nullopt;
}

} // namespace

play_input::play_input(actor& owner, interaction_hold& interaction)
    : handlers(owner.timers, menu_delay), owner_(owner), interaction_(interaction) {}

void play_input::read(const play_situation& now) {
    game& played = owner_.game();
    const common_record& common = owner_.common();
    // Without focus nothing is polled or dispatched, and the accelerations stay as they were.
    if (!played.world().input().focused) return;

    const pointer_zone under_pointer = point_at(played);
    poll_buttons(played, played.data.controls, sliding_presses::all_but_the_menus);
    if (common.game_paused && !common.held(button::left)) left_accel = 0;
    if (common.game_paused && !common.held(button::right)) right_accel = 0;

    // Capture comes first, so that the key being bound cannot also start a method switch or work
    // the menu in that frame.
    if (capture_key() || switching.update(played, under_pointer) || dispatch(now)) return;
    turn_volume_knob(played, under_pointer);
}

std::optional<button> play_input::fire(int slot) {
    // Only the two sideways slots speed up; the others pass 0.
    const int acceleration = slot == play_timer::left    ? left_accel
                             : slot == play_timer::right ? right_accel
                                                         : 0;
    for (const handler_row& row : handler_rows)
        if (row.slot == slot && handlers.acts(slot, acceleration)) return row.answers;
    return std::nullopt;
}

void play_input::hold_off(button which) {
    for (const handler_row& row : handler_rows)
        if (row.answers == which) handlers.hold_off(row.slot);
}

bool play_input::capture_key() {
    if (!menu_select || owner_.timers.running(play_timer::key_capture)) return false;
    const rt::input_snapshot& devices = owner_.world().input();
    const controls_record& controls = owner_.data().controls;

    // A tap binds nothing; it only ends the wait.
    if (controls.con_method == control_method::touch)
        return devices.pointers[0].button.pressed() && handlers.arm(play_timer::key_capture);
    if (!owner_.common().game_paused) return false;

    // Repeated in each frame of the wait, so that the key chosen does not also count as a button
    // press once the menu listens again.
    suppress_buttons(owner_.common());
    const std::optional<int> code = controls.con_method == control_method::keyboard
                                        ? newly_pressed(devices.keyboard)
                                        : newly_pressed(devices.pad_in(controls.con_gamepaddevice));
    if (!code) return false;
    temp_key = *code;
    return handlers.arm(play_timer::key_capture);
}

bool play_input::dispatch(const play_situation& now) {
    const common_record& common = owner_.common();
    // A transition waits for an open conversation, which therefore has to take its buttons.
    if (common.dialog_active) return dispatch_conversation(now);
    // While a row waits for its key the menu takes no buttons; capture_key has already had its
    // turn.
    if (common.transition_active || menu_select) return false;
    if (common.game_paused) return dispatch_paused();

    if (on_press(button::start, play_timer::start) || on_press(button::select, play_timer::select))
        return true;
    hold_interaction(now);
    return false;
}

bool play_input::dispatch_paused() {
    // A handler that refuses to arm passes the frame on to the next button in the list. The
    // directions ask for held, so they can arm again for as long as the button stays down; the
    // rest need a new press.
    if (on_press(button::start, play_timer::start) || on_press(button::select, play_timer::select) ||
        on_hold(button::up, play_timer::up) || on_hold(button::down, play_timer::down) ||
        on_hold(button::left, play_timer::left) || on_hold(button::right, play_timer::right) ||
        on_press(button::a, play_timer::confirm) || on_press(button::b, play_timer::back))
        return true;

    // x has no handler: it flips the card on the spot, and only if nothing above was armed.
    if (!owner_.common().pressed(button::x)) return on_press(button::y, play_timer::y);
    menu_showitem = !menu_showitem;
    return true;
}

bool play_input::dispatch_conversation(const play_situation& now) {
    if (!now.dialog_settled) return false;
    // With the box hidden only start answers. b arms the select handler here, so fire reports it
    // as button::select.
    if (on_press(button::start, play_timer::start)) return true;
    return now.dialog_shown &&
           (on_press(button::select, play_timer::select) || on_press(button::up, play_timer::up) ||
            on_press(button::down, play_timer::down) || on_press(button::a, play_timer::confirm) ||
            on_press(button::b, play_timer::select));
}

bool play_input::on_press(button which, play_timer::slot handler) {
    return owner_.common().pressed(which) && handlers.arm(handler);
}

bool play_input::on_hold(button which, play_timer::slot handler) {
    return owner_.common().held(which) && handlers.arm(handler);
}

void play_input::hold_interaction(const play_situation& now) {
    constexpr auto none = rt::instance_id::none;
    rt::timer_bank& timers = owner_.timers;
    // These are references into the shared record, so the assignments below reach it directly.
    auto& [interaction_id, target_inst, act_interacttalk] = interaction_;

    if (!owner_.common().held(button::up) || !now.player_steady) {
        // A conversation that is forced on the player arms the timer with 1, and must not be called off.
        const bool due = timers.running(play_timer::interact) && timers[play_timer::interact] <= 1;
        if (due) return;
        timers.stop(play_timer::interact);
        act_interacttalk = false;
        target_inst = none;
        return;
    }

    if (target_inst == none && now.nearest_interaction != none) {
        act_interacttalk = true;
        target_inst = now.nearest_interaction;
    }
    if (!act_interacttalk) return;
    // The countdown runs only while the target is the one registered as being in reach. Otherwise
    // the hold is aimed at the nearest again and the timer stopped, so the next match starts from
    // the full 40 frames.
    if (target_inst == none || target_inst != interaction_id) {
        target_inst = now.nearest_interaction;
        timers.stop(play_timer::interact);
    } else if (timers.idle(play_timer::interact)) {
        timers.arm(play_timer::interact, interaction_hold::hold_frames);
    }
}

} // namespace nilo
