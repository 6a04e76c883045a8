/*
 * Maps key and pad codes to places in fixed arrays and keeps each button's state for one frame.
 * Reads and writes share the same range checks, so an unknown code reads as up and setting it does
 * nothing. `next_frame` must follow the game's step, since it clears presses while held buttons
 * stay down.
 */
#include "runtime/input.h"

namespace rt {
namespace {

bool is_key(int code) {
    // Code 0 is refused, so a `last_key_` of 0 means that no key has gone down yet.
    return code > 0 && code < key::count;
}

/// Raw buttons come first, then the standard ones; -1 for any other code.
int pad_button_place(int code) {
    if (code >= 0 && code < pad::raw_buttons) return code;
    if (code < pad::first_standard || code > pad::last_standard) return -1;
    // With 20 raw buttons, 32769 gives place 20 and 32784 gives 35, the array's last.
    return pad::raw_buttons + code - pad::first_standard;
}

} // namespace

button_state keyboard_state::operator[](int code) const {
    return is_key(code) ? keys_[code] : button_state{};
}

void keyboard_state::set(int code, bool held) {
    if (!is_key(code)) return;
    keys_[code].set(held);
    // Repeats of a key held since an earlier frame fail this test.
    if (held && keys_[code].pressed()) {
        any_pressed_ = true;
        last_key_ = code;
    }
}

void keyboard_state::release_all() {
    for (button_state& each : keys_) each.set(false);
}

void keyboard_state::next_frame() {
    for (button_state& each : keys_) each.next_frame();
    any_pressed_ = false;
    typed_ = 0;
}

button_state pad_state::operator[](int code) const {
    const int place = pad_button_place(code);
    return place >= 0 ? buttons_[place] : button_state{};
}

double pad_state::axis(int code) const {
    if (code == pad::horizontal_axis) return stick.x;
    return code == pad::vertical_axis ? stick.y : 0;
}

void pad_state::set(int code, bool held) {
    if (const int place = pad_button_place(code); place >= 0) buttons_[place].set(held);
}

void pad_state::next_frame() {
    for (button_state& each : buttons_) each.next_frame();
}

const pad_state& input_snapshot::pad_in(int slot) const {
    // Static, so the returned reference outlives the call.
    static constexpr pad_state unplugged;
    return slot >= 0 && slot < pad::slots ? pads[slot] : unplugged;
}

void input_snapshot::lose_focus() {
    focused = false;
    // A key pressed earlier in this frame still reads as down until `next_frame`.
    keyboard.release_all();
    for (pointer_state& pointer : pointers) pointer.button.set(false);
}

void input_snapshot::next_frame() {
    keyboard.next_frame();
    for (pad_state& each : pads) each.next_frame();
    for (pointer_state& each : pointers) each.button.next_frame();
}

} // namespace rt
