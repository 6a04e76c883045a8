/*
 * Holds the constant rows that turn one projectile class into each concept's shots: speed, life,
 * damage, art, sound and, where needed, a maker for a class of its own. A projectile keeps a
 * reference to its row, and the arrays keep pointers, so the rows must live as long as the
 * program. Variants copy a finished row and change some fields. Defaults that derive from another
 * field were settled when the first row was built, so a copy that changes a sprite or a maker has
 * to set the echo's one as well.
 */
#pragma once

#include "game/attacks/families.h"
#include "game/attacks/projectile.h"
#include "ids/art_attacks.h"
#include "ids/sounds.h"

#include <array>

// Everything that the concepts throw.
namespace nilo::shots {

// Not charged, so by default neither the wave nor its echo steals or knocks back. With no echo
// sprite given, the echo shows the same picture tinted black.
inline constexpr concept_shot air_cutter{
    .kind = {"pa_nor_swords_wave", &attack::class_kind},
    .echo_kind = {"pa_tho_nor_swords_wave", &attack::class_kind},
    .family = concept_kind::swords,
    .speed = 7,
    .life = 45,
    .loop_frames = 70,
    .echo_loop_frames = 65,
    .sprite = spr::pa_nor_swords_wave,
};

// Being charged turns on knockback and stealing by default, for the echo the stealing only. At
// speed 10 the loop reaches its largest size from 72 frames on (2 * 360 / 10), so 130 and 125 give
// source and echo the same loop.
inline constexpr concept_shot thrown_sword{
    .kind = {"pa_nor_swords_level_2", &attack::class_kind},
    .echo_kind = {"pa_tho_nor_swords_level_2", &attack::class_kind},
    .family = concept_kind::swords,
    .charged = true,
    .speed = 10,
    .life = 105,
    .loop_frames = 130,
    .echo_loop_frames = 125,
    .sprite = spr::pa_nor_swords_level_2,
    .sound = snd::se_nor_swords_ranged,
};

// Apart from the kinds and the sprite, the values equal those of thrown_sword but are written out
// again, so a change to one doesn't reach the other.
inline constexpr concept_shot hypersonic_sword{
    .kind = {"pa_nor_swords_level_3", &attack::class_kind},
    .echo_kind = {"pa_tho_nor_swords_level_3", &attack::class_kind},
    .family = concept_kind::swords,
    .charged = true,
    .speed = 10,
    .life = 105,
    .loop_frames = 130,
    .echo_loop_frames = 125,
    .sprite = spr::pa_nor_swords_level_3,
    .sound = snd::se_nor_swords_ranged,
};

// Unmirrored, it keeps a positive horizontal scale when flying left, though its start offset still
// goes ahead of the dreamer. The offset and the alpha of 0.6 apply to the source alone: the echo
// appears where the source is by then, at its own fixed alpha.
inline constexpr concept_shot tiny_twister{
    .kind = {"pa_air_wind_level_0", &attack::class_kind},
    .echo_kind = {"pa_tho_air_wind_level_0", &attack::class_kind},
    .family = concept_kind::wind,
    .speed = 7,
    .life = 45,
    .loop_frames = 60,
    .echo_loop_frames = 60,
    .sprite = spr::pa_air_wind_level_0,
    .mirrored = false,
    .alpha = 0.6,
    .start = {20, 3},
    .whirring = snd::se_air_wind,
};

// Differs from tiny_twister in its kinds, its sprite and the height of its start. cloud_tornado
// copies this row, so changes here reach that volley too.
inline constexpr concept_shot pocket_tornado{
    .kind = {"pa_air_wind_level_1", &attack::class_kind},
    .echo_kind = {"pa_tho_air_wind_level_1", &attack::class_kind},
    .family = concept_kind::wind,
    .speed = 7,
    .life = 45,
    .loop_frames = 60,
    .echo_loop_frames = 60,
    .sprite = spr::pa_air_wind_level_1,
    .mirrored = false,
    .alpha = 0.6,
    .start = {20, -32},
    .whirring = snd::se_air_wind,
};

// Slow and long-lived, so that it can hit again and again: with a period of 30, an enemy hit at
// the start can be hit again at 30, 60, 90, 120 and 150 of its 165 frames. Its loop factor is 180
// * 3 / 360 = 1.5, below the cap of 2.
inline constexpr concept_shot gale_gun{
    .kind = {"pa_air_wind_level_2", &attack::class_kind},
    .echo_kind = {"pa_tho_air_wind_level_2", &attack::class_kind},
    .family = concept_kind::wind,
    .charged = true,
    .speed = 3,
    .life = 165,
    .loop_frames = 180,
    .echo_loop_frames = 180,
    .hit_period = 30,
    .sprite = spr::pa_air_wind_level_2,
    .size = 0.6,
    .alpha = 0.6,
    .whirring = snd::se_air_wind,
};

inline constexpr concept_shot cyclone_cannon{
    .kind = {"pa_air_wind_level_3", &attack::class_kind},
    .echo_kind = {"pa_tho_air_wind_level_3", &attack::class_kind},
    .family = concept_kind::wind,
    .charged = true,
    .speed = 3,
    .life = 165,
    .loop_frames = 180,
    .echo_loop_frames = 180,
    .hit_period = 30,
    .sprite = spr::pa_air_wind_level_3,
    .alpha = 0.6,
    .whirring = snd::se_air_wind,
};

/// The cloud's volley: a pocket tornado that always rides the waves and credits nothing.
inline constexpr concept_shot cloud_tornado = [] {
    concept_shot row = pocket_tornado;
    row.kind = {"pa_air_wind_mount", &attack::class_kind};
    // The eclipse creates the echo by this kind. Left as it was, it would ask for the pocket
    // tornado's echo, whose row does give credit.
    row.echo_kind = {"pa_tho_air_wind_mount", &attack::class_kind};
    row.credits = false;
    // A set path takes the place of the equipped item's motion, so a random motion is never drawn
    // for this shot either.
    row.path = trajectory::wavy;
    return row;
}();

inline constexpr std::array sword_shots{&air_cutter, &thrown_sword, &hypersonic_sword};
inline constexpr std::array wind_shots{&tiny_twister, &pocket_tornado, &gale_gun, &cyclone_cannon};

// Light: bright motes that never turn or mirror, and lasers that sweep.

inline constexpr concept_shot photon_shot{
    .kind = {"pa_lig_light_level_0", &attack::class_kind},
    .echo_kind = {"pa_tho_lig_light_level_0", &attack::class_kind},
    .family = concept_kind::light,
    .speed = 4,
    .life = 60,
    .echo_life = 45,
    .loop_frames = 60,
    .sprite = spr::pa_lig_light_level_0,
    .echo_sprite = spr::pa_tho_lig_light_level_0,
    .mirrored = false,
    .upright = true,
    .fade_step = 0.1,
    .echo_fade_step = 0.04,
    .sound = snd::se_lig_particle,
};

/// A photon shot that splits in two waves on its way. Its echo is a plain one, and doesn't split.
inline constexpr concept_shot duality_of_light = [] {
    concept_shot row = photon_shot;
    row.kind = {"pa_lig_light_level_1", &attack::class_kind};
    row.echo_kind = {"pa_tho_lig_light_level_1", &attack::class_kind};
    row.sprite = spr::pa_lig_light_level_1;
    row.echo_sprite = spr::pa_tho_lig_light_level_1;
    // Setting make alone is what keeps the echo plain: echo_make was settled as null when
    // photon_shot was built, and the copy keeps that null.
    row.make = make_duality;
    return row;
}();

// The source fades from 1 by 0.1 and the echo from 0.4 by 0.04, so both vanish in about ten steps.
// As make is given in the row itself, echo_make follows it, and the echo gets the same class.
inline constexpr concept_shot light_wave{
    .kind = {"pa_lig_light_wave", &attack::class_kind},
    .echo_kind = {"pa_tho_lig_light_wave", &attack::class_kind},
    .family = concept_kind::light,
    .damage = damage_rule{2.5, 4.5},
    .speed = 4,
    .life = 60,
    .echo_life = 45,
    .loop_frames = 60,
    .sprite = spr::pa_lig_light_wave,
    .echo_sprite = spr::pa_tho_lig_light_wave,
    .fade_step = 0.1,
    .echo_fade_step = 0.04,
    .path = trajectory::straight,
    .make = make_light_wave,
};

/// The lasers never give anything back, but their echoes do.
inline constexpr concept_shot laser_ray{
    .kind = {"pa_lig_light_level_2", &attack::class_kind},
    .echo_kind = {"pa_tho_lig_light_level_2", &attack::class_kind},
    .family = concept_kind::light,
    .charged = true,
    .damage = damage_rule{12, 20},
    .knocks_back = false,
    .steals = false,
    .echo_steals = true,
    .speed = 10,
    .life = 60,
    .loop_frames = 60,
    .hit_period = 20,
    .sprite = spr::pa_lig_light_level_2,
    .echo_sprite = spr::pa_tho_lig_light_level_2,
    .size = 1,
    .start = {30, 10},
    .sound = snd::se_lig_laser,
    .make = make_laser,
};

// The copy brings along the ray's choices on stealing and knockback, so only the kinds, the
// damage, the art and the size are set again.
inline constexpr concept_shot laser_beam = [] {
    concept_shot row = laser_ray;
    row.kind = {"pa_lig_light_level_3", &attack::class_kind};
    row.echo_kind = {"pa_tho_lig_light_level_3", &attack::class_kind};
    row.damage = damage_rule{14, 22};
    row.sprite = spr::pa_lig_light_level_3;
    row.echo_sprite = spr::pa_tho_lig_light_level_3;
    // Doubles the scale both ways, and the echo takes it over through pass_on. The start offset
    // isn't scaled and stays at 30 ahead.
    row.size = 2;
    return row;
}();

/// What the Blessing of the Smiling Sun fires about itself. It hits each enemy once, and sits on the sun's
/// rim for a second, however long the item makes other shots last.
inline constexpr concept_shot sun_ray{
    .kind = {"pa_lig_light_laser", &attack::class_kind},
    .echo_kind = {"pa_tho_lig_light_laser", &attack::class_kind},
    .family = concept_kind::light,
    .damage = damage_rule{12, 20},
    .echo_steals = true,
    .speed = 10,
    .life = 60,
    .life_grows = false,
    .hit_period = 0,
    .sprite = spr::pa_lig_light_laser,
    .echo_sprite = spr::pa_tho_lig_light_laser,
    .make = make_sun_ray,
};

inline constexpr std::array light_shots{&photon_shot, &duality_of_light, &light_wave,
                                        &laser_ray,   &laser_beam,       &sun_ray};

// Cats: each scratcher picks a face and a coat, and the charged ones scuffle longer.

inline constexpr concept_shot cool_cat{
    .kind = {"pa_psy_cats_level_0", &attack::class_kind},
    .echo_kind = {"pa_tho_psy_cats_level_0", &attack::class_kind},
    .family = concept_kind::cats,
    .speed = 5,
    .life = 45,
    .loop_frames = 70,
    .echo_loop_frames = 65,
    .hit_period = 0,
    .sprite = spr::pa_psy_cats_level_0,
    .echo_sprite = spr::pa_tho_psy_cats_level_0,
    .start = {20, 0},
    .make = make_cool_cat,
};

/// A cool cat that scuffles. Its echo is the flying cat in black.
inline constexpr concept_shot scratcher_cat = [] {
    concept_shot row = cool_cat;
    row.kind = {"pa_psy_cats_level_1", &attack::class_kind};
    row.echo_kind = {"pa_tho_psy_cats_level_1", &attack::class_kind};
    // Undoes the separate echo art that came with cool_cat.
    row.echo_sprite = row.sprite;
    // Both makers are needed, as the copied echo_make already holds make_cool_cat and wouldn't
    // follow a change of make.
    row.make = row.echo_make = make_scratcher;
    return row;
}();

// Charged, so it steals and takes the item's charged motion, but it has its own damage and its
// knockback is turned off. A hit period of 0 lets it hit each enemy once. Its loop factor is 130 *
// 5 / 360 = 1.81, which a duration bonus of 14 frames brings to the cap.
inline constexpr concept_shot chonky_scratcher{
    .kind = {"pa_psy_cats_level_2", &attack::class_kind},
    .echo_kind = {"pa_tho_psy_cats_level_2", &attack::class_kind},
    .family = concept_kind::cats,
    .charged = true,
    .damage = damage_rule{4.5, 10.5},
    .knocks_back = false,
    .speed = 5,
    .life = 105,
    .loop_frames = 130,
    .echo_loop_frames = 125,
    .hit_period = 0,
    .sprite = spr::pa_psy_cats_level_0,
    .size = 2,
    .start = {20, 0},
    .make = make_scratcher,
};

inline constexpr concept_shot megachonky_scratcher = [] {
    concept_shot row = chonky_scratcher;
    row.kind = {"pa_psy_cats_level_3", &attack::class_kind};
    row.echo_kind = {"pa_tho_psy_cats_level_3", &attack::class_kind};
    row.damage = damage_rule{6, 14};
    // The makers need no change here, since the copied row already has make_scratcher for both
    // source and echo.
    row.size = 3;
    return row;
}();

/// The ufo's volley: a laser beam that always rebounds and credits nothing.
inline constexpr concept_shot ufo_laser = [] {
    concept_shot row = laser_beam;
    row.kind = {"pa_lig_light_mount", &attack::class_kind};
    row.echo_kind = {"pa_tho_lig_light_mount", &attack::class_kind};
    // Stops the echo's credit to the eclipse as well as the concept's own, because the kill hook
    // returns before either.
    row.credits = false;
    row.path = trajectory::rebound;
    return row;
}();

/// The kitty's volley: a scratcher that homes in, always meows and credits nothing.
inline constexpr concept_shot kitty_cat = [] {
    concept_shot row = scratcher_cat;
    row.kind = {"pa_psy_cats_mount", &attack::class_kind};
    row.echo_kind = {"pa_tho_psy_cats_mount", &attack::class_kind};
    row.credits = false;
    row.meows_always = true;
    row.path = trajectory::homing;
    return row;
}();

inline constexpr std::array cat_shots{&cool_cat, &scratcher_cat, &chonky_scratcher, &megachonky_scratcher};

/// What the steeds add to every attack, whatever concept is equipped.
inline constexpr std::array steed_shots{&cloud_tornado, &ufo_laser, &kitty_cat};

} // namespace nilo::shots
