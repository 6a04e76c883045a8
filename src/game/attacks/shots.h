#pragma once

#include "game/attacks/projectile.h"
#include "ids/art_attacks.h"
#include "ids/sounds.h"

#include <array>

// Everything that the concepts throw.
namespace nilo::shots {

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

inline constexpr std::array sword_shots{&air_cutter, &thrown_sword, &hypersonic_sword};
inline constexpr std::array wind_shots{&tiny_twister, &pocket_tornado, &gale_gun, &cyclone_cannon};

} // namespace nilo::shots
