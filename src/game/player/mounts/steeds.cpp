/*
 * Keeps a compile-time table of steeds, each row joining a steed's form, its volley and its prompt
 * heights, and hands it out whole through `steeds` or one row at a time through `steed_of`. The
 * table lasts as long as the program, so callers may hold on to the span and the references.
 */
#include "game/player/mounts/steeds.h"

#include "game/attacks/shots.h"
#include "game/player/mounts/mount_form.h"
#include "game/player/mounts/parked_mount.h"
#include "ids/art_mounts.h"

#include <algorithm>

namespace nilo {
namespace {

// Every steed carries its rider higher than his feet, so its dust and its star sit lower.
constexpr dust_burst steed_jump_dust{.pairs = 8, .behind_drop = 30, .front_drop = 50};
constexpr dust_burst steed_stall_dust{.pairs = 4, .behind_drop = 60, .front_drop = 80};
// With a setback of 32, `player_particles::burst` centres its strip that far behind the dreamer:
// facing right, dust appears from 64 behind him up to his own x.
constexpr dust_burst steed_dash_dust{.pairs = 8, .behind_drop = 20, .front_drop = 40, .setback = 32};
constexpr double steed_trail_drop = 40;
constexpr double parked_prompt_rise = 31;
constexpr double dismount_prompt_rise = 56;

// The length is part of the type, so a new row must raise it too.
constexpr std::array<steed_row, 1> rows{{
    {
        .which = steed::cloud,
        .form_kind = {"pc_all_transformation_cloud", &mount_form::class_kind},
        .parked_kind = {"pc_all_dummy_cloud", &parked_mount::class_kind},
        .form =
            {
                .box = {.top_bb = -26, .bottom_bb = 56, .left_bb = -13, .right_bb = 12},
                .mask = spr::pc_all_hitbox_kitty,
                .drop_kick = "pa_phy_dropkick_cloud",
                .jump_kick = "pa_phy_jumpkick_cloud",
                .jump_dust = steed_jump_dust,
                .stall_dust = steed_stall_dust,
                .dash_dust = steed_dash_dust,
                .trail_drop = steed_trail_drop,
                .hover_star_drop = 46,
                .pieces = {.back = spr::pc_all_cloud_back, .front = spr::pc_all_cloud_front},
            },
        .volley =
            {
                .shot = &shots::cloud_tornado,
                .short_start = 40,
                .long_start = 100,
                .shots = {{{100}, {80}, {60}, {40}}},
                .shot_count = 4,
            },
        .sits_higher = 11,
        .prompt_rise = parked_prompt_rise,
        .dismount_prompt_rise = dismount_prompt_rise,
    },
}};

} // namespace

std::span<const steed_row> steeds() {
    return rows;
}

// Requires a row for `which`: the search result is dereferenced as it comes, so a steed must be in
// the table before it is asked for.
const steed_row& steed_of(steed which) {
    return *std::ranges::find(rows, which, &steed_row::which);
}

} // namespace nilo
