#pragma once

#include "platform/input/pad_reader.h"
#include "runtime/input.h"

#include <optional>

namespace platform {

/// Turns SDL's events into the snapshot that the game reads.
class input_reader {
public:
    /// Pointer positions are reported as if the window had `display_size`.
    explicit input_reader(rt::vec2 display_size) : display_size_(display_size), window_size_(display_size) {}

    /// Takes in everything that has happened since the last call.
    void poll();
    void handle(const SDL_Event& event);

    rt::input_snapshot& devices() { return devices_; }
    /// The window was closed, or the process was told to end: SDL makes an event of SIGTERM and SIGINT.
    bool quit_requested() const { return quit_requested_; }

private:
    void handle_key(const SDL_KeyboardEvent& event);
    void handle_window(const SDL_WindowEvent& event);
    void handle_finger(const SDL_TouchFingerEvent& event);
    void move_mouse(int x, int y);

    rt::vec2 display_size_;
    rt::vec2 window_size_;
    rt::input_snapshot devices_;
    pad_reader pads_;
    /// By scancode, the virtual key of each key that is down; two keys may share one.
    std::array<int, SDL_NUM_SCANCODES> held_keys_{};
    std::array<std::optional<SDL_FingerID>, 2> fingers_;
    bool repeating_ = false;
    bool quit_requested_ = false;
};

} // namespace platform
