#pragma once

#include "game/core/enums.h"

namespace nilo {

/// The virtual buttons: all that the game sees of any device. The stick mapping stores these numbers.
enum class button { up, down, left, right, select, start, y, a, x, b };
template <>
inline constexpr auto names_of<button> = words("up", "down", "left", "right", "select", "start", "y", "a",
                                               "x", "b");

constexpr bool is_sideways(button which) {
    return which == button::left || which == button::right;
}

constexpr bool is_direction(button which) {
    return which == button::up || which == button::down || is_sideways(which);
}

/// Also the frame of the button's picture on the touch pad.
enum class button_state {
    released,
    held,       ///< The second and later frames of a hold.
    suppressed, ///< Counts as held, so that what is still down afterwards makes no press.
    pressed,    ///< The first frame of a hold.
};
template <>
inline constexpr auto names_of<button_state> = words("released", "held", "suppressed", "pressed");

/// What a key or a pad button can be bound to, in the order of the buttons that they feed.
enum class action {
    interacttalk,
    crouchdown,
    moveleft,
    moveright,
    quitmenu,
    pausemenu,
    thoughtcast,
    selectjump,
    conceptpower,
    canceldash
};
template <>
inline constexpr auto names_of<action> = words("interacttalk", "crouchdown", "moveleft", "moveright",
                                               "quitmenu", "pausemenu", "thoughtcast", "selectjump",
                                               "conceptpower", "canceldash");

constexpr button button_of(action fed_by) {
    return static_cast<button>(fed_by);
}

constexpr action action_of(button fed) {
    return static_cast<action>(fed);
}

enum class stick_direction { up, down, left, right };
template <>
inline constexpr auto names_of<stick_direction> = words("up", "down", "left", "right");

enum class control_method { keyboard, gamepad, touch };
template <>
inline constexpr auto names_of<control_method> = words("keyboard", "gamepad", "touch");

} // namespace nilo
