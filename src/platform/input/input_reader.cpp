/*
 * Drains SDL's event queue and folds the events into one input snapshot. Keyboard, window, mouse
 * and finger events are dealt with here, and what is left goes to the pad reader. The mouse and
 * the first finger share pointer 0. Positions end up in display units: fingers arrive as fractions
 * of the window, while the mouse is scaled by the last window size reported.
 */
#include "platform/input/input_reader.h"

#include "platform/input/key_codes.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// A lead byte starts the character afresh and a continuation byte, with its single leading 1 bit,
// adds six bits, so only the last character survives. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
// Empty text gives 0.
char32_t last_character(std::string_view utf8) {
    char32_t character = 0;
    for (const char letter : utf8) {
        const auto byte = static_cast<unsigned char>(letter);
        const int marker_bits = std::countl_one(byte);
        const char32_t payload = byte & (0x7FU >> marker_bits);
        character = marker_bits == 1 ? character << 6 | payload : payload;
    }
    return character;
}

} // namespace

void input_reader::poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

void input_reader::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quit_requested_ = true; break;
    case SDL_WINDOWEVENT: handle_window(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handle_key(event.key); break;
    case SDL_TEXTINPUT:
        // A held key's text follows its repeated key-down, which has set this flag.
        if (!repeating_) devices_.keyboard.type(last_character(event.text.text));
        break;
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches, which the finger events already cover.
        if (event.motion.which != SDL_TOUCH_MOUSEID) move_mouse(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        move_mouse(event.button.x, event.button.y);
        devices_.pointers[0].button.set(event.button.state == SDL_PRESSED);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handle_finger(event.tfinger); break;
    default: pads_.handle(event, devices_);
    }
}

void input_reader::handle_key(const SDL_KeyboardEvent& event) {
    repeating_ = event.repeat != 0;
    if (repeating_) return;
    int& held = held_keys_.at(event.keysym.scancode);
    if (event.state == SDL_PRESSED) {
        held = virtual_key(event.keysym);
        devices_.keyboard.set(held, true);
    } else if (const int code = std::exchange(held, 0); std::ranges::count(held_keys_, code) == 0) {
        // With both Shift keys down, the first to go up still finds its code in the other's entry,
        // so Shift stays down. A key-up after focus was lost finds 0 and changes nothing.
        devices_.keyboard.set(code, false);
    }
}

void input_reader::handle_window(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // At least 1, since move_mouse divides by it.
        window_size_ = {std::max<double>(1, event.data1), std::max<double>(1, event.data2)};
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: devices_.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        devices_.lose_focus();
        held_keys_ = {};
        fingers_ = {};
        break;
    default: break;
    }
}

void input_reader::handle_finger(const SDL_TouchFingerEvent& event) {
    // A trackpad reports fingers too, but they aren't on the picture.
    if (event.windowID == 0) return;
    // A new touch takes the first empty entry, whose index is also its pointer's; moves and lifts
    // look for their own id. A third finger finds no entry.
    const auto finger = std::ranges::find_if(fingers_, [&](const std::optional<SDL_FingerID>& id) {
        return event.type == SDL_FINGERDOWN ? !id : id == event.fingerId;
    });
    if (finger == fingers_.end()) return;

    const bool touching = event.type != SDL_FINGERUP;
    *finger = touching ? std::optional(event.fingerId) : std::nullopt;
    rt::pointer_state& pointer = devices_.pointers[finger - fingers_.begin()];
    pointer.position = {event.x * display_size_.x, event.y * display_size_.y};
    pointer.button.set(touching);
}

void input_reader::move_mouse(int x, int y) {
    devices_.pointers[0].position = {x * display_size_.x / window_size_.x,
                                     y * display_size_.y / window_size_.y};
}

} // namespace platform
