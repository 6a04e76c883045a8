#pragma once

#include "game/actor.h"

namespace nilo {

/// An instance that can be stood on and dropped through. Feet find it by its hit shape.
class ao_platform_parent : public actor {
public:
    static constexpr rt::kind class_kind{"ao_platform_parent"};

    /// Someone's foot has found it.
    void bear(rt::instance& walker);

protected:
    ao_platform_parent() = default;
    explicit ao_platform_parent(const rt::kind& own_kind) : actor(own_kind) {}

    /// The dreamer stands on it, outside a conversation. May run several times in a frame.
    virtual void on_trodden() {}
};

} // namespace nilo
