#pragma once

#include "game/enemies/enemy.h"
#include "game/world/spawning.h"

namespace nilo {

/// The three names of a kind of large enemy: its spawner, what that makes, and what code makes.
///
///     inline constexpr enemy_trio bats{"ao_bat_spawner", "ao_bat_tracked", "ao_bat_untracked", 900};
///     bats.add_to<bat>(kinds);                       // in the folder's kinds.cpp
///     bats.summon(world(), position()).asleep = false;
struct enemy_trio {
    /// With `passes_facing`, a mirrored spawner makes a mirrored enemy.
    constexpr enemy_trio(std::string_view spawner_name, std::string_view tracked_name,
                         std::string_view untracked_name, int depth, bool passes_facing = false)
        : tracked{{tracked_name, &large_enemies}, true}, untracked{{untracked_name, &large_enemies}, false},
          spawns{.kind = {spawner_name, &actor::class_kind},
                 .tracked = &tracked.kind,
                 .depth = depth,
                 .passes_facing = passes_facing} {}
    enemy_trio(const enemy_trio&) = delete;
    enemy_trio& operator=(const enemy_trio&) = delete;

    enemy_variant tracked;
    enemy_variant untracked;
    spawner_row spawns;

    /// `Enemy` is constructed from its variant, followed by copies of `extras`.
    template <class Enemy, class... Extras>
    void add_to(rt::registry& kinds, Extras... extras) const {
        kinds.add(spawns.kind, [this] { return std::make_unique<spawner>(spawns); });
        for (const enemy_variant* variant : {&tracked, &untracked})
            kinds.add(variant->kind, [=] { return std::make_unique<Enemy>(*variant, extras...); });
    }

    /// Makes an untracked one, by default at the depth that the spawner gives.
    enemy& summon(rt::world& world, rt::vec2 at, std::optional<int> depth = {}) const {
        return *rt::instance_cast<enemy>(world.create(untracked.kind, at, depth.value_or(*spawns.depth)));
    }
};

} // namespace nilo
