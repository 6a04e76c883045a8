#pragma once

#include "runtime/geometry.h"

#include <array>

namespace rt {

/// Virtual-key numbers, as the settings store them. Digits and capitals are their ASCII codes.
namespace key {
inline constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18, escape = 27;
inline constexpr int space = 32, left = 37, up = 38, right = 39, down = 40, del = 46;
inline constexpr int keypad_0 = 96, keypad_9 = 105, multiply = 106, add = 107, subtract = 109;
inline constexpr int decimal = 110, divide = 111;
inline constexpr int count = 256;
} // namespace key

/// Pad codes, as the settings store them. A pad without the standard layout has raw buttons from 0.
namespace pad {
inline constexpr int a = 32769, b = 32770, x = 32771, y = 32772;
inline constexpr int left_shoulder = 32773, right_shoulder = 32774, left_trigger = 32775,
                     right_trigger = 32776;
inline constexpr int select = 32777, start = 32778, left_stick = 32779, right_stick = 32780;
inline constexpr int up = 32781, down = 32782, left = 32783, right = 32784;
inline constexpr int horizontal_axis = 32785, vertical_axis = 32786;
inline constexpr int first_standard = a, last_standard = right, raw_buttons = 20;
inline constexpr int slots = 12;
} // namespace pad

/// One key or button during one frame. A tap shorter than a frame reads as down and pressed for that frame.
class button_state {
public:
    bool down() const { return held_ || pressed_; }
    bool pressed() const { return pressed_; }

    /// Reporting a held button as held again is no new press.
    void set(bool held) {
        pressed_ = pressed_ || (held && !held_);
        held_ = held;
    }
    void next_frame() { pressed_ = false; }

private:
    bool held_ = false;
    bool pressed_ = false;
};

class keyboard_state {
public:
    /// An unknown code is never down.
    button_state operator[](int code) const;
    bool any_pressed() const { return any_pressed_; }
    /// The most recent key to go down, in this frame or before.
    int last_key() const { return last_key_; }
    /// The last character typed in this frame; 0 for none.
    char32_t typed() const { return typed_; }

    void set(int code, bool held);
    void type(char32_t character) { typed_ = character; }
    void release_all();
    void next_frame();

private:
    std::array<button_state, key::count> keys_;
    bool any_pressed_ = false;
    int last_key_ = 0;
    char32_t typed_ = 0;
};

class pad_state {
public:
    bool connected = false;
    vec2 stick; ///< The left stick, each axis from -1 to 1.

    /// An unknown code is never down.
    button_state operator[](int code) const;
    /// 0 for a code that names no axis.
    double axis(int code) const;

    void set(int code, bool held);
    void next_frame();

private:
    std::array<button_state, pad::raw_buttons + pad::last_standard - pad::first_standard + 1> buttons_;
};

struct pointer_state {
    vec2 position; ///< In window pixels.
    button_state button;
};

/// Every device as it stands for one frame. Whoever runs the game writes it, steps the game, then calls
/// `next_frame`.
struct input_snapshot {
    keyboard_state keyboard;
    std::array<pad_state, pad::slots> pads;
    std::array<pointer_state, 2> pointers; ///< The mouse or first finger, then the second finger.
    bool focused = true;

    /// A slot out of range reads as an unplugged pad.
    const pad_state& pad_in(int slot) const;
    /// The keys, the mouse and the fingers go up, since their releases will go to another window. Pads go
    /// on reporting.
    void lose_focus();
    void next_frame();
};

} // namespace rt
