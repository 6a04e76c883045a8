#pragma once

#include "game/attacks/cat_shots.h"
#include "game/attacks/light_shots.h"
#include "game/attacks/wind_shots.h"

#include <array>

// The steeds' volleys: each a concept's shot on a path of its own, which credits nothing.
namespace nilo::shots {

/// The cloud's volley: a pocket tornado that always rides the waves and credits nothing.
inline constexpr concept_shot cloud_tornado = [] {
    concept_shot row = pocket_tornado;
    row.kind = {"pa_air_wind_mount", &attack::class_kind};
    row.echo_kind = {"pa_tho_air_wind_mount", &attack::class_kind};
    row.credits = false;
    row.path = trajectory::wavy;
    return row;
}();

/// The ufo's volley: a laser beam that always rebounds and credits nothing.
inline constexpr concept_shot ufo_laser = [] {
    concept_shot row = laser_beam;
    row.kind = {"pa_lig_light_mount", &attack::class_kind};
    row.echo_kind = {"pa_tho_lig_light_mount", &attack::class_kind};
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

/// What the steeds add to every attack, whatever concept is equipped.
inline constexpr std::array steed_shots{&cloud_tornado, &ufo_laser, &kitty_cat};

} // namespace nilo::shots
