/*
 * Holds the wind's shots as constant rows, a weaker and a stronger one for the basic press and
 * likewise for the charged one. The stronger charged row is copied from the weaker and then
 * altered, so a change to gale_gun reaches it too unless the copy overrides that field.
 */
#pragma once

#include "game/attacks/projectile.h"
#include "ids/art_attacks.h"
#include "ids/sounds.h"

#include <array>

// What the wind throws: twisters and tornadoes, which never mirror.
namespace nilo::shots {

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

// Flies like tiny_twister; apart from kinds and picture only the start differs, at -32 instead of
// 3.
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

/// The gale gun, grown: as big as its picture.
inline constexpr concept_shot cyclone_cannon = [] {
    concept_shot row = gale_gun;
    row.kind = {"pa_air_wind_level_3", &attack::class_kind};
    row.echo_kind = {"pa_tho_air_wind_level_3", &attack::class_kind};
    // The copy brings gale_gun's echo_sprite along, so both pictures must be replaced together.
    row.sprite = row.echo_sprite = spr::pa_air_wind_level_3;
    row.size = 1;
    return row;
}();

// Points at the rows themselves; being inline, they have one address throughout the program.
inline constexpr std::array wind_shots{&tiny_twister, &pocket_tornado, &gale_gun, &cyclone_cannon};

} // namespace nilo::shots
