#pragma once

#include "game/core/buttons.h"

#include <optional>

namespace playtest {
class driver;
}

namespace soak {

/// Works the game's ten buttons as a player would, through whichever of the keyboard, a pad and the touch pad
/// the game is set to. None of these runs a frame.
class hands {
public:
    explicit hands(playtest::driver& game) : game_(game) {}

    void hold(nilo::button which);
    void release(nilo::button which);
    bool holding(nilo::button which) const { return held_[which].has_value(); }
    /// Lets go of every key, pad button and finger, whichever way they were put down.
    void release_all();

    /// The triggers that ask the game to switch its control method, held until `release_all`.
    void hold_switch_trigger(nilo::control_method wanted);
    void plug_pad(bool connected);

private:
    void set(nilo::button which, nilo::control_method method, bool down);
    void set_pad(nilo::button which, bool down);
    void set_finger(nilo::button which, bool down);

    playtest::driver& game_;
    /// A button goes up on the device that put it down, though the game may have switched since.
    nilo::by_enum<nilo::button, std::optional<nilo::control_method>> held_{};
    nilo::by_enum<nilo::button, int> pad_codes_{}; ///< The start-up screens bind the pad apart.
};

} // namespace soak
