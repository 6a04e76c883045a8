#pragma once

#include "platform/owned.h"
#include "runtime/input.h"

#include <SDL.h>

namespace platform {

/// Gives each pad that is plugged in the lowest free slot, and follows its buttons and left stick.
class pad_reader {
public:
    /// Pads that are there already arrive as events, like later ones.
    pad_reader();
    pad_reader(const pad_reader&) = delete;
    pad_reader& operator=(const pad_reader&) = delete;
    ~pad_reader();

    /// Ignores events that aren't about pads.
    void handle(const SDL_Event& event, rt::input_snapshot& devices);

private:
    struct device {
        owned<SDL_Joystick, SDL_JoystickClose> joystick;
        owned<SDL_GameController, SDL_GameControllerClose> standard; ///< Null for an unknown layout.
    };

    void plug_in(int device_index, rt::input_snapshot& devices);
    /// -1 for a pad that has no slot.
    int slot_of(SDL_JoystickID id) const;

    std::array<device, rt::pad::slots> slots_;
};

} // namespace platform
