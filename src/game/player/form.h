#pragma once

#include "game/bodies/tile_body.h"
#include "runtime/files/ids.h"

#include <string_view>

namespace nilo {

/// A puff of dust. Each system's particles appear in a band that begins this far below the position.
struct dust_burst {
    int pairs = 0;
    double behind_drop = 0;
    double front_drop = 0;
    double setback = 0; ///< How far behind the dreamer its middle lies.
};

/// What a steed shows of itself around its rider: a half behind him and a half in front, both at the music
/// box's frame, neither tinted by what tints him.
struct steed_pieces {
    rt::sprite_id back{};
    rt::sprite_id front{};
    bool turns = true;       ///< Mirrored with the rider's facing.
    bool back_still = false; ///< The back half keeps its first frame.
};

/// A steed that the rider sits astride: he takes a seated pose, the whole of him bobs with it, and its
/// picture goes between his legs.
struct steed_seat {
    rt::sprite_id standing;
    rt::sprite_id crouching;
    rt::sprite_id moving;
    rt::vec2 offset{}; ///< From the rider's chest, facing right.
    double scale = 1;
};

/// All that sets one form of the dreamer apart from the others.
struct player_form {
    tile_box box;
    rt::sprite_id mask;
    std::string_view drop_kick; ///< The names of its kicks' kinds.
    std::string_view jump_kick;
    dust_burst jump_dust;
    dust_burst stall_dust;
    dust_burst dash_dust;
    double trail_drop = 0;      ///< Of the dust that trails a fast move.
    double hover_star_drop = 0; ///< Of the star that it hovers on.
    /// How much lower a calm walk holds the head and arms from the step until the end-step poses them
    /// anew: what strikes in between starts from there.
    double step_stride_drop = 0;
    steed_pieces pieces; ///< None on foot.
    const steed_seat* seat = nullptr;
};

} // namespace nilo
