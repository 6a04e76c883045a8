#pragma once

#include "game/actor.h"

#include <limits>

namespace nilo {

/// An instance that can be stood on and dropped through. Feet find it by its hit shape, so it lives with the
/// bodies; what it does for the dreamer who stands on it is written beside him, in
/// `player/platform_parent.cpp`.
class ao_platform_parent : public actor {
public:
    static constexpr rt::kind class_kind{"ao_platform_parent"};

    /// Someone's foot has found it.
    void bear(rt::instance& walker);

protected:
    ao_platform_parent() = default;
    explicit ao_platform_parent(const rt::kind& own_kind) : actor(own_kind) {}

    /// After a move by `change`: brings along a dreamer who stood on the row above its origin. One that sinks
    /// by `drops_away_at` or more leaves the dreamer to fall.
    void carry_rider(rt::vec2 change, double drops_away_at = std::numeric_limits<double>::infinity()) const;

    /// The dreamer stands on it, outside a conversation. May run several times in a frame.
    virtual void on_trodden() {}
};

} // namespace nilo
