#pragma once

#include "game/attacks/attack.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/player/stage.h"
#include "ids/art_world.h"

namespace nilo::psy::testing {

class blow final : public attack {
public:
    static constexpr rt::kind class_kind{"psy_test_blow", &attack::class_kind};

    int credits = 0;

private:
    void on_kill_credit() override { ++credits; }
};

/// The dreamer on a bare floor, untouchable, with the cat's nightmare's creatures placed around them.
class psy_stage : public nilo::testing::stage {
protected:
    static constexpr double home = 1200;

    psy_stage() {
        player().x = home;
        frames(120);
        player().mask = player().sprite = {};
    }

    /// A placed enemy, awake, at a distance from the dreamer and a height above the floor.
    enemy& place(const enemy_trio& kind, double dx, double height) {
        auto& made = *rt::instance_cast<enemy>(
            world().create(kind.tracked.kind, {home + dx, floor_y - height}, *kind.spawns.depth));
        made.asleep = made.item_drops = false;
        return made;
    }

    /// A blow that lies on the victim until it is destroyed.
    blow& aim(const enemy& victim, double damage, bool knocks_back = false) {
        blow& made = world().create<blow>(victim.position(), attack_depth);
        made.sprite = spr::ao_all_crate;
        made.base_damage = damage;
        made.knockback = knocks_back;
        return made;
    }
    /// Runs the frame of one hit.
    void strike(const enemy& victim, double damage, bool knocks_back = false) {
        blow& made = aim(victim, damage, knocks_back);
        frames(1);
        made.destroy();
    }

    enemy& the(std::string_view name) { return *rt::instance_cast<enemy>(first(name)); }
    void wall_at(double dx) { fill({home + dx, 0, home + dx + cell, floor_y}, platform_tile_kind::solid); }
};

} // namespace nilo::psy::testing
