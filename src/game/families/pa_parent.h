#pragma once

#include "game/actor.h"

namespace nilo {

/// Whatever travels with the player's attacks: gates carry its members along, and a reboot removes them.
/// Texts and splatters are members too, so what can hit an enemy is a narrower family.
class pa_parent : public actor {
public:
    static constexpr rt::kind class_kind{"pa_parent"};

    bool attached = false; ///< Stays with the player, even through a fade gate.

protected:
    using actor::actor;

    void on_room_start() override { persistent = false; }
};

} // namespace nilo
