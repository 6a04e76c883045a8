#pragma once

#include "game/actor.h"

namespace nilo {

/// What the dreamer sets off and the gates take along: attacks, their triggers, and passing effects.
class pa_parent : public actor {
public:
    static constexpr rt::kind class_kind{"pa_parent", &actor::class_kind};

    bool attached = false; ///< It stays with the dreamer, even through a fade gate.

protected:
    pa_parent() = default;
    explicit pa_parent(const rt::kind& own_kind) : actor(own_kind) {}

    /// A gate carries it through one change of room only.
    void on_room_start() override { persistent = false; }
};

} // namespace nilo
