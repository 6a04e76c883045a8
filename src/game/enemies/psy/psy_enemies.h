#pragma once

#include "game/enemies/enemy_trio.h"

// The creatures of the cat's nightmare. Waves call them up with `psy::eye_flies.summon(world, at)`.
namespace nilo::psy {

inline constexpr enemy_trio mice{"ao_psy_mouse", 800};
inline constexpr enemy_trio striped_balls{"ao_psy_stripedball", 1000};
inline constexpr enemy_trio catillithids{"ao_psy_catillithid", 800};
inline constexpr enemy_trio hairballs{"ao_psy_eldritchhairball", 900};
/// A brain looks the way its spawner was placed.
inline constexpr enemy_trio elder_brains{"ao_psy_elderbrain", 900, /*passes_facing=*/true};
inline constexpr enemy_trio eye_flies{"ao_psy_eyefly", 800};
inline constexpr enemy_trio teletentacles{"ao_psy_teletentacle", 800};
inline constexpr enemy_trio autopitchers{"ao_psy_autopitcher", 900};
/// A rift leaves its phase as its mark: closed, open or, for good, closed.
enum rift_mark { rift_closed = 0, rift_open = 1, rift_gone = 2 };
void restore_rift(enemy& made, std::optional<int> remembered);
inline constexpr enemy_trio tentacle_rifts{
    "ao_psy_tentaclerift", 1200, {.gone_mark = rift_gone, .on_spawned = restore_rift}};
inline constexpr enemy_trio large_slimes{"ao_psy_largeslime", 800};
/// Only a large slime's split makes them.
inline constexpr enemy_variant small_slimes{{"ao_psy_smallslime_untracked", &large_enemies}, false};

void register_autopitchers(rt::registry& kinds);
void register_slimes(rt::registry& kinds);
void register_teletentacles(rt::registry& kinds);
void register_tentacle_rifts(rt::registry& kinds);

/// In front of whoever throws them.
inline constexpr int projectile_depth = 800;

/// How a kind of this dream takes the dreamer's hits. The kinds of each:
///
/// - `mobile`: mouse, striped ball, catillithid, elder brain, eye fly.
/// - `mobile_unwaking`: large and small slime, teletentacle; only being seen wakes them.
/// - `reference`: eldritch hairball, tentacle rift (which a hit wakes all the same), the boss's head; and,
///   as they have no handler of their own, the autopitcher and its ball.
/// - `boss_part`: the boss's tentacles.
/// - `trigger_only`: the wall, kicker and dark bells.
/// - `passes_through`: eldritch tooth, mind blast, the boss's servant, cat clock, lucky cat.
///
/// The creatures, the pitched ball and the rift are large enemies, which arenas count and sweep away. The
/// bells are only kickable: a large bell would be swept away and counted.
enum class hit_variant { mobile, mobile_unwaking, reference, boss_part, trigger_only, passes_through };

/// Everything in this dream but the bells is weak to `nor` attacks, and drops this dream's items.
inline constexpr zone_traits zone{.weakness = element::nor, .items = "psy"};

/// A `mobile` kind is thrown about by hits as its reaction says; the others never budge.
constexpr enemy_row with_hits(hit_variant variant, enemy_row row) {
    switch (variant) {
    case hit_variant::mobile: return row;
    case hit_variant::mobile_unwaking: row.hits = hits::unwaking; return row;
    case hit_variant::reference: row.hits = hits::unwaking; break;
    case hit_variant::boss_part: row.hits = hits::boss_part; break;
    case hit_variant::trigger_only:
        // Only an attack of every element finds a bell's weakness.
        row.ele_weakness = element::all;
        row.hits = hits::bell;
        break;
    case hit_variant::passes_through: row.hits = hits::none; break;
    }
    row.reaction = {};
    return row;
}

/// A knockback throws it up at `hop` and away from the dreamer at `speed`, facing them; a plain hit shoves it
/// away at 6, or at 3 if it faces them.
constexpr reaction_rule thrown_back(double hop, double speed) {
    return {.hop = hop, .speed = speed, .plain = reaction_rule::shove::away};
}

/// A summoner's brain bobs about the summoner's height: it starts at the summoner's own bob.
void start_bob_at(enemy& brain, double offset);

// Each file names its kinds, and what they throw.
void register_talkers(rt::registry& kinds);
void register_catillithids(rt::registry& kinds);
void register_elder_brains(rt::registry& kinds);
void register_eye_flies(rt::registry& kinds);
void register_hairballs(rt::registry& kinds);
void register_mice(rt::registry& kinds);
void register_striped_balls(rt::registry& kinds);
void register_bells(rt::registry& kinds);
void register_dark_bell(rt::registry& kinds);
void register_cat_ornaments(rt::registry& kinds);

} // namespace nilo::psy
