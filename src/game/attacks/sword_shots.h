/*
 * Constant rows for the cutter's wave and the two thrown blades, which the sword in hand releases
 * as fans. The hypersonic sword copies the thrown one, so the flight numbers they share are set in
 * one place.
 */
#pragma once

#include "game/attacks/projectile.h"
#include "ids/art_attacks.h"
#include "ids/sounds.h"

#include <array>

// What the swords throw: the cutter's wave and the thrown blades.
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

/// The thrown sword with a blade of its own.
inline constexpr concept_shot hypersonic_sword = [] {
    concept_shot row = thrown_sword;
    row.kind = {"pa_nor_swords_level_3", &attack::class_kind};
    row.echo_kind = {"pa_tho_nor_swords_level_3", &attack::class_kind};
    // Both are set because the copied echo_sprite was settled from the thrown sword's sprite;
    // changing sprite alone would leave the echo with the old blade.
    row.sprite = row.echo_sprite = spr::pa_nor_swords_level_3;
    return row;
}();

inline constexpr std::array sword_shots{&air_cutter, &thrown_sword, &hypersonic_sword};

} // namespace nilo::shots
