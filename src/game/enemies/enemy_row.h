#pragma once

#include "game/bodies/tile_body.h"
#include "game/rules/element.h"
#include "ids/art_effects.h"
#include "ids/sounds.h"
#include "runtime/drawing/shaders.h"

#include <array>
#include <string_view>

// Everything in which one enemy differs from the next without needing code. The defaults describe the
// commonest sort, so that a row names only what is special about its kind.
namespace nilo {

struct common_record;

/// A number that rises with the dream's difficulty, and the faster the higher the enemy level.
struct growth_rule {
    double flat = 0;
    double per_level = 0;

    double at(const common_record& common) const;
};

struct scaling_family {
    growth_rule health; ///< On top of the kind's `hp_base`.
    double touch_base = 8;
    growth_rule touch{40, 10};
};

namespace scaling {
inline constexpr scaling_family unscaled{}; ///< Projectiles, bells, symbols, the punching bag.
inline constexpr scaling_family breakable{.health = {100, 30}};
inline constexpr scaling_family regular{.health = {200, 60}};
inline constexpr scaling_family boss_part{.touch_base = 12, .touch = {80, 20}};
inline constexpr scaling_family boss_head{.health = {6000, 600}, .touch_base = 12, .touch = {80, 20}};
} // namespace scaling

/// What `enemy::arm` switches on.
struct arming {
    bool attackable = true;
    bool harmful = true;
    bool by_itself = true; ///< When created, or faded in. Otherwise the kind calls `arm` when it is ready.
};

/// How the untracked variant appears.
struct fading_in {
    double step = 0.04; ///< 0: it is there at once.
    double opacity = 1; ///< Of the tracked variant too.
};

enum class waking { never_sleeps, in_view, by_own_rule };

/// Along which axes a pushable enemy drifts away from another.
enum class push_axes {
    both,
    sideways ///< It keeps to the floor, as a slime does.
};

/// A timer that stands still while enemies are paused, as long as it is above a threshold.
struct held_timer {
    int slot = -1;
    int above = 0;
};

struct hit_rules {
    bool taken = true;          ///< Otherwise attacks pass through.
    bool wounds = true;         ///< Hits cost hit points.
    bool kills = true;          ///< Otherwise it goes on taking hits at 0.
    bool steals = true;         ///< Charged attacks get their share back.
    bool credits = true;        ///< The kill counts for the attack's concept or thought.
    bool wakes = true;          ///< A hit ends its sleep.
    bool always_sounds = false; ///< Plays `hurt_snd` even over itself.
    int fixed_flinch = 0;       ///< If set, it replaces the attack's.
    double share = 1;           ///< Of the attack's damage.
    double weak_share = 1.5;    ///< Likewise, on a weakness.
};

namespace hits {
inline constexpr hit_rules none{.taken = false};
inline constexpr hit_rules uncredited{.credits = false};
inline constexpr hit_rules breakable{.steals = false, .credits = false}; ///< Crates, vases, the punching bag.
inline constexpr hit_rules kicking_bag{.kills = false, .steals = false};
inline constexpr hit_rules unwaking{.wakes = false}; ///< Only being seen wakes it.
inline constexpr hit_rules bell{.wounds = false, .kills = false, .steals = false, .always_sounds = true};
inline constexpr hit_rules boss_head{.fixed_flinch = 6};
inline constexpr hit_rules boss_part{.fixed_flinch = 6, .share = 0.1, .weak_share = 0.15};
} // namespace hits

/// How an enemy that moves is thrown about by hits. The default does not budge.
struct reaction_rule {
    enum class turning { none, to_player, from_player };
    enum class shove {
        none,
        away,  ///< `run_speed` 6 away from the player, or 3 if it faces them.
        recoil ///< `run_speed` -4, for kinds that fly along their facing.
    };

    double hop = 0;           ///< The `jump_speed` of a knockback; 0 for a kind that has none.
    double speed = 0;         ///< Its `run_speed`,
    bool signed_speed = true; ///< negative if the player is to the right.
    turning turn = turning::to_player;
    shove plain = shove::none; ///< A hit without knockback.
};

struct bar_style {
    enum class showing { never, while_alive, once_damaged, always };

    showing shown = showing::while_alive; ///< One that shows `once_damaged` is drawn over everything.
    double lift = 45;                     ///< From the top of the box up to the top of the bar.
    bool wide = false;                    ///< 100 pixels, not 50.
};
inline constexpr bar_style no_bar{.shown = bar_style::showing::never};

struct enemy_row {
    rt::sprite_id sprite{};
    scaling_family scaling = scaling::regular;
    int cr_value = 2; ///< The experience that it is worth.
    double hp_base = 40;
    tile_box box{-32, 31, -32, 31}; ///< For tiles and the health bar. Touching goes by the sprite.
    element ele_weakness = element::all;
    std::string_view ele_type{}; ///< The zone whose items it drops; empty for the room's.

    arming arms{};
    fading_in fade{};
    waking wakes = waking::in_view;
    std::array<held_timer, 2> held{};

    bool pushable = false;     ///< Two large, pushable enemies drift apart.
    bool ignores_tiles = true; ///< When pushed so.
    push_axes pushed = push_axes::both;
    bool dies_in_pits = false;

    hit_rules hits{};
    reaction_rule reaction{};

    bool experience = true;
    bool item_drops = true;
    double drop_lift = 0; ///< Drops and star splitters appear this far above it.
    rt::sprite_id splatter_spr = spr::effect_splatter;
    rt::sprite_id corpse_spr{};
    rt::sound_id hurt_snd = snd::se_all_enemyhurt;
    rt::sound_id death_snd = snd::se_all_enemydefeat;

    bar_style bar{};
    bool tinted = true; ///< Its colour shows that it is flinching or frozen.
    rt::tint_shader flinch_tint{0.5, 0, 0, 0.7};
    rt::tint_shader blocking_tint{1, 1, 0, 0.7}; ///< Flinching while invulnerable.
    bool drawn_when_dead = true;                 ///< Between its death and its removal.
};

/// What everything of one zone shares: the element that it is weak to, and the zone whose items it drops
/// wherever it dies.
struct zone_traits {
    element weakness;
    std::string_view items;
};

/// A kind of the zone.
constexpr enemy_row zone_row(const zone_traits& zone, enemy_row row) {
    row.ele_weakness = zone.weakness;
    row.ele_type = zone.items;
    return row;
}

/// Walkers jostle one another on the tiles, and die in pits.
constexpr enemy_row on_foot(enemy_row row) {
    row.pushable = row.dies_in_pits = true;
    row.ignores_tiles = false;
    return row;
}

/// Something that is thrown at the dreamer: it only hurts, and is worth nothing.
constexpr enemy_row projectile_row(enemy_row row) {
    row.scaling.health = {};
    row.cr_value = 0;
    row.hp_base = 1;
    row.wakes = waking::never_sleeps;
    row.hits = hits::none;
    row.experience = row.item_drops = false;
    row.splatter_spr = {};
    row.hurt_snd = row.death_snd = {};
    row.bar = no_bar;
    return row;
}

} // namespace nilo
