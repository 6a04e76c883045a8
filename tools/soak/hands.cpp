/*
 * Presses and lifts the game's buttons by changing the state of its input devices. Each press
 * records the control method in force at that moment, and the release goes by that record. The two
 * thumbs of the touch pad are each shared by several buttons, so lifting one depends on what else
 * is held.
 */
#include "soak/hands.h"

#include "game/input/title_input.h"
#include "game/input/touch_pad.h"
#include "playtest/driver.h"

#include <utility>

namespace soak {
namespace {

using nilo::button;
using nilo::control_method;

/// The thumb on the left works the cross, the one on the right the other buttons.
int finger_for(button which) {
    return which == button::up || which == button::down || which == button::left || which == button::right
               ? 0
               : 1;
}

rt::vec2 middle(const rt::rect& area) {
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

} // namespace

void hands::hold(button which) {
    // A second hold changes nothing, so the method recorded at the first press stays until the
    // release.
    if (held_[which]) return;
    held_[which] = game_.data().controls.con_method;
    set(which, *held_[which], true);
}

void hands::release(button which) {
    if (!held_[which]) return;
    // The record is cleared before set runs, because set_finger searches held_ for another button
    // under the same thumb and would otherwise find this one and keep the finger down.
    const control_method method = *std::exchange(held_[which], std::nullopt);
    set(which, method, false);
}

void hands::set(button which, control_method method, bool down) {
    switch (method) {
    case control_method::keyboard: return down ? game_.hold(which) : game_.release(which);
    case control_method::gamepad: return set_pad(which, down);
    case control_method::touch: return set_finger(which, down);
    }
}

void hands::release_all() {
    for (const button each : nilo::every<button>) {
        held_[each] = std::nullopt;
        game_.release(each);
    }
    rt::input_snapshot& devices = game_.devices;
    devices.keyboard.release_all();
    for (rt::pad_state& pad : devices.pads) {
        // Clearing the pad also clears `connected`, so it is put back: letting go of the buttons
        // must not unplug the pad.
        const bool connected = pad.connected;
        pad = {};
        pad.connected = connected;
    }
    for (rt::pointer_state& pointer : devices.pointers) pointer.button.set(false);
}

// These presses are not entered in held_, so release can't undo them.
void hands::hold_switch_trigger(control_method wanted) {
    rt::input_snapshot& devices = game_.devices;
    switch (wanted) {
    case control_method::keyboard: return devices.keyboard.set(rt::key::enter, true);
    case control_method::gamepad: {
        rt::pad_state& pad = devices.pads[game_.data().controls.con_gamepaddevice];
        pad.connected = true;
        return pad.set(rt::pad::a, true);
    }
    case control_method::touch: {
        // The middle of the window is play, clear of the frame and its buttons.
        rt::pointer_state& finger = devices.pointers[0];
        finger.position = game_.host.display * 0.5;
        return finger.button.set(true);
    }
    }
}

void hands::plug_pad(bool connected) {
    rt::pad_state& pad = game_.devices.pads[game_.data().controls.con_gamepaddevice];
    if (connected) {
        pad.connected = true;
        return;
    }
    // Buttons held on the pad are forgotten along with its state. Otherwise a later release would
    // reach set_pad, which marks the pad as connected again.
    pad = {};
    for (std::optional<control_method>& method : held_)
        if (method == control_method::gamepad) method = std::nullopt;
}

void hands::set_pad(button which, bool down) {
    const nilo::controls_record& controls = game_.data().controls;
    rt::pad_state& pad = game_.devices.pads[controls.con_gamepaddevice];
    pad.connected = true;
    if (down) {
        const bool on_title = game_.first("ui_gui_startup") != nullptr;
        // Looked up only on the press and kept, so the release lifts the same pad button even if
        // the start-up screen has closed or the bindings have changed meanwhile.
        pad_codes_[which] =
            (on_title ? nilo::title_bindings(controls) : controls).con_gp[nilo::action_of(which)];
    }
    pad.set(pad_codes_[which], down);
}

void hands::set_finger(button which, bool down) {
    rt::pointer_state& finger = game_.devices.pointers[finger_for(which)];
    // With left and then up held, the thumb is on up; releasing up finds left still held and moves
    // the thumb back there. The inner call passes true, so it goes no deeper.
    if (!down) {
        // The thumb lifts only if it was on this button, not on another since.
        for (const button other : nilo::every<button>)
            if (held_[other] == control_method::touch && finger_for(other) == finger_for(which))
                return set_finger(other, true);
        return finger.button.set(false);
    }
    // The latest press wins the thumb, while earlier buttons under it stay recorded in held_.
    finger.position = middle(nilo::touch_zone(game_.data(), which));
    finger.button.set(true);
}

} // namespace soak
