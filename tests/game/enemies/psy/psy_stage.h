#pragma once

#include "game/enemies/placing.h"
#include "game/enemies/psy/psy_enemies.h"

namespace nilo::psy::testing {

class blow final : public attack {
public:
    static constexpr rt::kind class_kind{"psy_test_blow", &attack::class_kind};

    int credits = 0;

private:
    void on_kill_credit() override { ++credits; }
};

/// The cat's nightmare's creatures, placed around the dreamer.
class psy_stage : public nilo::testing::placing_stage {
protected:
    /// A blow that lies on the victim until it is destroyed, and counts its kills.
    blow& aim(const enemy& victim, double damage, bool knocks_back = false) {
        blow& made = world().create<blow>(victim.position(), attack_depth);
        made.sprite = spr::ao_all_crate;
        made.base_damage = damage;
        made.knockback = knocks_back;
        return made;
    }
};

} // namespace nilo::psy::testing
