#pragma once

#include "game/core/buttons.h"

#include <array>
#include <span>

namespace playtest {

/// The buttons that move the dreamer. A pilot leaves the others to the script.
inline constexpr std::array steering_buttons{nilo::button::left, nilo::button::right, nilo::button::down,
                                             nilo::button::a, nilo::button::b};

using held_buttons = nilo::by_enum<nilo::button, bool>;

/// What fingers do from one footing to the next. The numbers are frames from its start.
struct move {
    static constexpr int never = 1000;

    int least_frames = 12; ///< It lasts at least so long, and then until there is a footing.
    int steer_from = 0;
    int steer_until = never;
    int dash_at = never;
    int jump_at = never;
    int jump_until = never;
    int air_jump_at = never;
    bool crouches = false;

    bool steers() const { return steer_from < steer_until; }
    bool needs_footing() const { return jump_at != never || dash_at != never; }
    bool needs_air_jump() const { return air_jump_at != never; }
    /// `side` is 1 for a move to the right and -1 for one to the left.
    held_buttons buttons_at(int frame, int side) const;
};

/// What a fair route may ask of a player, the plainest first. The air stall and the hover are not among them.
std::span<const move> repertoire();

} // namespace playtest
