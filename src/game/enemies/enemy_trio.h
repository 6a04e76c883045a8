#pragma once

#include "game/enemies/enemy.h"
#include "game/placing/spawning.h"

#include <array>
#include <string_view>

namespace nilo {

/// What a kind's spawner hands the enemy that it makes, from the mark that the last one left in the map of
/// enemies: none on a first visit. The new enemy keeps that mark until it writes its own.
using spawn_hook = void (*)(enemy& made, std::optional<int> remembered);

/// How the spawner of a trio brings its enemy back.
struct spawning_rules {
    bool passes_facing = false; ///< A mirrored spawner makes a mirrored enemy.
    /// The mark of one that stays away, which the tracked enemy leaves when it is destroyed. Unset, it always
    /// comes back.
    std::optional<int> gone_mark = spawn_map::gone;
    spawn_hook on_spawned = nullptr;
    bool made_by_code = true; ///< Without it the kind has no untracked name.
};

/// "<stem>_spawner", "<stem>_tracked" and "<stem>_untracked", kept in the trio that names them.
class trio_names {
public:
    constexpr explicit trio_names(std::string_view stem, bool made_by_code)
        : spawner_(joined(stem, "_spawner")), tracked_(joined(stem, "_tracked")),
          untracked_(made_by_code ? joined(stem, "_untracked") : name{}) {}

    constexpr std::string_view spawner() const { return spawner_.view(); }
    constexpr std::string_view tracked() const { return tracked_.view(); }
    constexpr std::string_view untracked() const { return untracked_.view(); }

private:
    struct name {
        std::array<char, 64> text{};
        std::size_t size = 0;
        constexpr std::string_view view() const { return {text.data(), size}; }
    };

    static constexpr name joined(std::string_view stem, std::string_view suffix) {
        name made;
        if (stem.size() + suffix.size() > made.text.size()) throw "a kind's name is too long";
        for (const char each : stem) made.text[made.size++] = each;
        for (const char each : suffix) made.text[made.size++] = each;
        return made;
    }

    name spawner_, tracked_, untracked_;
};

/// The three names of a kind of large enemy: its spawner, what that makes, and what code makes, all from
/// one stem.
///
///     inline constexpr enemy_trio bats{"ao_bat", 900};  // ao_bat_spawner, ao_bat_tracked, ao_bat_untracked
///     bats.add_to<bat>(kinds);                       // in the folder's kinds.cpp
///     bats.summon(world(), position()).asleep = false;
///
/// A kind that goes through phases that a later visit must find again leaves its phase as its mark, and
/// gives the trio the `on_spawned` that restores it. A kind that code never makes has no untracked name.
struct enemy_trio {
    constexpr enemy_trio(std::string_view stem, int depth, const spawning_rules& rules = {})
        : names(stem, rules.made_by_code), tracked{{names.tracked(), &large_enemies},
                                                   true,
                                                   rules.gone_mark.value_or(spawn_map::gone)},
          untracked{{names.untracked(), &large_enemies}, false}, spawns{.kind = {names.spawner(),
                                                                                 &actor::class_kind},
                                                                        .tracked = &tracked.kind,
                                                                        .depth = depth,
                                                                        .gone_mark = rules.gone_mark,
                                                                        .passes_facing = rules.passes_facing},
          on_spawned(rules.on_spawned) {}
    constexpr enemy_trio(std::string_view stem, int depth, bool passes_facing)
        : enemy_trio(stem, depth, spawning_rules{.passes_facing = passes_facing}) {}
    enemy_trio(const enemy_trio&) = delete;
    enemy_trio& operator=(const enemy_trio&) = delete;

    trio_names names;
    enemy_variant tracked;
    enemy_variant untracked;
    spawner_row spawns;
    spawn_hook on_spawned;

    /// `Enemy` is constructed from its variant, followed by copies of `extras`.
    template <class Enemy, class... Extras>
    void add_to(rt::registry& kinds, Extras... extras) const {
        kinds.add(spawns.kind, [this] { return std::make_unique<trio_spawner>(*this); });
        for (const enemy_variant* variant : {&tracked, &untracked})
            if (!variant->kind.name.empty())
                kinds.add(variant->kind, [=] { return std::make_unique<Enemy>(*variant, extras...); });
    }

    /// Makes an untracked one, by default at the depth that the spawner gives.
    enemy& summon(rt::world& world, rt::vec2 at, std::optional<int> depth = {}) const {
        return *rt::instance_cast<enemy>(world.create(untracked.kind, at, depth.value_or(*spawns.depth)));
    }

private:
    class trio_spawner final : public spawner {
    public:
        explicit trio_spawner(const enemy_trio& trio) : spawner(trio.spawns), hook_(trio.on_spawned) {}

    private:
        void on_spawned(rt::instance& made, std::optional<int> remembered) override {
            if (hook_) hook_(*rt::instance_cast<enemy>(&made), remembered);
        }

        spawn_hook hook_;
    };
};

} // namespace nilo
