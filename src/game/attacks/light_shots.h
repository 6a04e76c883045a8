#pragma once

#include "game/attacks/families.h"
#include "game/attacks/projectile.h"
#include "ids/art_attacks.h"
#include "ids/sounds.h"

#include <array>

// Light: bright motes that never turn or mirror, and lasers that sweep.
namespace nilo::shots {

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
    row.make = make_duality;
    return row;
}();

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

inline constexpr concept_shot laser_beam = [] {
    concept_shot row = laser_ray;
    row.kind = {"pa_lig_light_level_3", &attack::class_kind};
    row.echo_kind = {"pa_tho_lig_light_level_3", &attack::class_kind};
    row.damage = damage_rule{14, 22};
    row.sprite = spr::pa_lig_light_level_3;
    row.echo_sprite = spr::pa_tho_lig_light_level_3;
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

} // namespace nilo::shots
