#pragma once

#include "game/attacks/cat_shots.h"
#include "game/attacks/light_shots.h"
#include "game/attacks/wind_shots.h"

#include <array>
#include <string_view>

// The steeds' volleys: each a concept's shot on a path of its own, which credits nothing.
namespace nilo::shots {

/// A concept's shot as a steed fires it: kinds of its own, a path of its own, and no credit to the concept.
constexpr concept_shot steed_volley(concept_shot row, std::string_view kind, std::string_view echo_kind,
                                    trajectory path) {
    row.kind = {kind, &attack::class_kind};
    row.echo_kind = {echo_kind, &attack::class_kind};
    row.credits = false;
    row.path = path;
    return row;
}

/// The cloud's volley: a pocket tornado that always rides the waves.
inline constexpr concept_shot cloud_tornado =
    steed_volley(pocket_tornado, "pa_air_wind_mount", "pa_tho_air_wind_mount", trajectory::wavy);

/// The ufo's volley: a laser beam that always rebounds.
inline constexpr concept_shot ufo_laser =
    steed_volley(laser_beam, "pa_lig_light_mount", "pa_tho_lig_light_mount", trajectory::rebound);

/// The kitty's volley: a scratcher that homes in and always meows.
inline constexpr concept_shot kitty_cat = [] {
    concept_shot row =
        steed_volley(scratcher_cat, "pa_psy_cats_mount", "pa_tho_psy_cats_mount", trajectory::homing);
    row.meows_always = true;
    return row;
}();

/// What the steeds add to every attack, whatever concept is equipped.
inline constexpr std::array steed_shots{&cloud_tornado, &ufo_laser, &kitty_cat};

} // namespace nilo::shots
