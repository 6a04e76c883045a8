/*
 * Describes the four cat shots as constant rows: the kinds of the shot and its echo, flight
 * numbers, sprites and the function that makes it. Two rows are written out, and each of the
 * others copies one and changes what differs.
 */
#pragma once

#include "game/attacks/families.h"
#include "game/attacks/projectile.h"
#include "ids/art_attacks.h"

#include <array>

// Cats: each scratcher picks a face and a coat, and the charged ones scuffle longer.
namespace nilo::shots {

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
    // Whatever is not set below, such as speed, life and start, follows `cool_cat` when that row
    // changes.
    concept_shot row = cool_cat;
    row.kind = {"pa_psy_cats_level_1", &attack::class_kind};
    row.echo_kind = {"pa_tho_psy_cats_level_1", &attack::class_kind};
    row.echo_sprite = row.sprite;
    row.make = row.echo_make = make_scratcher;
    return row;
}();

// Being `charged` keeps the cat silent when it is made and lengthens its scuffle from 47 frames to
// 71.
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
    // A third more than the copied row at both ends: 4.5 becomes 6, and 10.5 becomes 14.
    row.damage = damage_rule{6, 14};
    row.size = 3;
    return row;
}();

inline constexpr std::array cat_shots{&cool_cat, &scratcher_cat, &chonky_scratcher, &megachonky_scratcher};

} // namespace nilo::shots
