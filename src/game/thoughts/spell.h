#pragma once

#include "game/attacks/attack.h"

namespace nilo {

class pc_all_nilo;

/// Most spells pass behind the dreamer.
inline constexpr int spell_depth = 500;

/// An attack that a thought brought into being. It deals that thought's damage, and its kills feed it.
class spell : public attack {
public:
    /// How often a spell that lingers can hit the same enemy.
    static constexpr int rehit_frames = 20;

protected:
    spell(const rt::kind& own_kind, thought source) : attack(own_kind), source_(source) {}

    void on_create() override;
    void on_kill_credit() override;

    /// No spell outlives its caster: without one, this removes the spell and gives null.
    pc_all_nilo* caster();

private:
    thought source_;
};

} // namespace nilo
