#pragma once

#include "game/core/enums.h"
#include "game/player/form.h"
#include "runtime/files/ids.h"
#include "runtime/world/kind.h"

#include <array>
#include <optional>
#include <span>

namespace nilo {

struct concept_shot;

/// The prizes of the dreams within a dream, which the dreamer rides.
enum class steed { cloud, ufo, kitty };
template <>
inline constexpr auto names_of<steed> = words("cloud", "ufo", "kitty");

/// One shot of a volley: made when the count stands at `count`, and tilted if it says so.
struct volley_shot {
    int count = 0;
    std::optional<double> tilt; ///< Degrees above the facing.
};

/// The shots that a steed adds to every attack beside the concept's own. A held button starts a short
/// volley whenever none runs; a charged attack starts the long one over.
struct steed_volley {
    const concept_shot* shot = nullptr;
    int short_start = 0;
    int long_start = 0;
    std::array<volley_shot, 4> shots{};
    int shot_count = 0;
};

/// One steed: the dreamer riding it, and the steed left standing where he got off.
struct steed_row {
    steed which;
    rt::kind form_kind;
    rt::kind parked_kind;
    player_form form;
    steed_volley volley;
    /// The rider's chest is this much lower than the form's on the same floor.
    double sits_higher = 0;
    /// A dismount parks the steed this far below the form.
    double parked_drop = 0;

    // Standing parked.
    double parked_scale = 1;
    rt::vec2 parked_offset{};        ///< Of its picture, facing right.
    double prompt_rise = 0;          ///< From its reach box's top to the top of the hold bar.
    double dismount_prompt_rise = 0; ///< Likewise over the rider, from the form's box.
    bool meows = false;              ///< When mounted.
};

std::span<const steed_row> steeds();

} // namespace nilo
