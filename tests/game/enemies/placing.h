#pragma once

#include "game/attacks/attack.h"
#include "game/enemies/enemy_trio.h"
#include "game/player/player.h"
#include "game/player/stage.h"
#include "ids/art_world.h"

namespace nilo::testing {

/// A dreamer standing out of harm's way on a bare floor, among enemies placed by hand.
class placing_stage : public stage {
protected:
    static constexpr double home = 1200;

    placing_stage() {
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

    /// Runs the frame of the hit.
    void strike(const enemy& victim, double damage, bool knocks_back = false) {
        poke& blow = world().create<poke>(victim.position() - rt::vec2{0, 1}, attack_depth);
        blow.sprite = spr::ao_all_crate;
        blow.base_damage = damage;
        blow.knockback = knocks_back;
        frames(1);
        blow.destroy();
    }

    /// Runs the frame of a hit by an attack of that affinity, and hands back whether it left knocking back.
    bool strike_with(const enemy& victim, element affinity, double damage = 10) {
        poke& blow = world().create<poke>(victim.position() - rt::vec2{0, 1}, attack_depth);
        blow.sprite = spr::ao_all_crate;
        blow.base_damage = damage;
        blow.ele_affinity = affinity;
        frames(1);
        const bool knocks_back = blow.knockback;
        blow.destroy();
        return knocks_back;
    }

    enemy& the(std::string_view name) { return *rt::instance_cast<enemy>(first(name)); }
    int frames_until_one(std::string_view name) {
        return frames_until([&] { return count(name) > 0; });
    }
    int frames_until_none(std::string_view name) {
        return frames_until([&] { return count(name) == 0; });
    }
    /// A wall from the ceiling to the floor, one cell wide.
    void wall_at(double dx) { fill({home + dx, 0, home + dx + cell, floor_y}, platform_tile_kind::solid); }

private:
    class poke final : public attack {
    public:
        static constexpr rt::kind class_kind{"poke", &attack::class_kind};
    };
};

/// The real game in a dream's first hall, with a dreamer who takes no harm.
class first_hall : public playing {
protected:
    /// Enters the hall, and hands back the first `name` there, if any.
    const enemy* enter(rt::room_id hall, std::string_view name) {
        player().timers.arm(pc_all_nilo::invulnerable_timer, 100000);
        room(hall, rt::vec2{1300, floor_y - 47});
        return rt::instance_cast<enemy>(first(name));
    }
};

} // namespace nilo::testing
