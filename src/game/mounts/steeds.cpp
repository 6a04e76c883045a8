/*
 * Sets out in one compile-time table what tells the steeds apart: their kinds, the rider's form,
 * the volley and how they look when parked. steed_form fills in what their forms share. Cloud and
 * ufo are made of a back and a front piece, while the kitty has a seat with a sprite for each
 * posture. Other code reaches the rows through steeds() and holds on to references to them, so the
 * table has to stay static.
 */
#include "game/mounts/steeds.h"

#include "game/attacks/steed_shots.h"
#include "game/mounts/mount_form.h"
#include "game/mounts/parked_mount.h"
#include "ids/art_mounts.h"

#include <string_view>

namespace nilo {
namespace {

// Every steed carries its rider higher than his feet, so its dust and its star sit lower.
constexpr dust_burst steed_jump_dust{.pairs = 8, .behind_drop = 30, .front_drop = 50};
constexpr dust_burst steed_stall_dust{.pairs = 4, .behind_drop = 60, .front_drop = 80};
constexpr dust_burst steed_dash_dust{.pairs = 8, .behind_drop = 20, .front_drop = 40, .setback = 32};
constexpr double steed_trail_drop = 40;

/// The rider's row with what every steed changes: a taller box that reaches lower, its own kicks, and the
/// dust and star lowered with it.
constexpr player_form steed_form(double top_bb, double bottom_bb, std::string_view drop_kick,
                                 std::string_view jump_kick, double hover_star_drop, steed_pieces pieces) {
    return {
        .box = {.top_bb = top_bb, .bottom_bb = bottom_bb, .left_bb = -13, .right_bb = 12},
        .mask = spr::pc_all_hitbox_kitty,
        .drop_kick = drop_kick,
        .jump_kick = jump_kick,
        .jump_dust = steed_jump_dust,
        .stall_dust = steed_stall_dust,
        .dash_dust = steed_dash_dust,
        .trail_drop = steed_trail_drop,
        .hover_star_drop = hover_star_drop,
        .step_stride_drop = 1,
        .pieces = pieces,
    };
}

// Measured up from the top of the parked steed's reach. The kitty has a rise of its own, 45.
constexpr double parked_prompt_rise = 31;
constexpr double dismount_prompt_rise = 56;

// Given to a shot with either sign; a shot listed without a tilt is launched and not aimed any
// further.
constexpr double volley_tilt = 30;

constexpr steed_seat kitty_seat{.standing = spr::pc_all_kitty_stand,
                                .crouching = spr::pc_all_kitty_crouch,
                                .moving = spr::pc_all_kitty_move,
                                .offset = {-5, 28},
                                .scale = 2};

// steed_form takes no seat, so it is added afterwards. The pieces are left empty, which makes a
// parked kitty draw its seat alone and take its width from the standing sprite.
constexpr player_form kitty_form = [] {
    player_form form = steed_form(-23, 59, "pa_phy_dropkick_kitty", "pa_phy_jumpkick_kitty", 52, {});
    form.seat = &kitty_seat;
    return form;
}();

// A volley counts down by one a frame from its start and fires when the count equals a listed one,
// the start included. The cloud's charged attack starts at 100 and fires at 100, 80, 60 and 40,
// while its held attack starts at 40 and fires once, at once. The ufo's held attack starts at 120,
// so only the shot at 100 is left, 20 frames later. A count above the start never fires, and
// shot_count must match the list, as entries beyond it are not looked at.
constexpr std::array<steed_row, 3> rows{{
    {
        .which = steed::cloud,
        .form_kind = {"pc_all_transformation_cloud", &mount_form::class_kind},
        .parked_kind = {"pc_all_dummy_cloud", &parked_mount::class_kind},
        .form = steed_form(-26, 56, "pa_phy_dropkick_cloud", "pa_phy_jumpkick_cloud", 46,
                           {.back = spr::pc_all_cloud_back, .front = spr::pc_all_cloud_front}),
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
    {
        .which = steed::ufo,
        .form_kind = {"pc_all_transformation_ufo", &mount_form::class_kind},
        .parked_kind = {"pc_all_dummy_ufo", &parked_mount::class_kind},
        // A saucer looks the same either way round; only its rider turns.
        .form = steed_form(-23, 59, "pa_phy_dropkick_ufo", "pa_phy_jumpkick_ufo", 53,
                           {.back = spr::pc_all_ufo_back,
                            .front = spr::pc_all_ufo_front,
                            .turns = false,
                            .back_still = true}),
        .volley =
            {
                .shot = &shots::ufo_laser,
                .short_start = 120,
                .long_start = 150,
                .shots = {{{150, volley_tilt}, {125}, {100, -volley_tilt}}},
                .shot_count = 3,
            },
        .sits_higher = 14,
        .prompt_rise = parked_prompt_rise,
        .dismount_prompt_rise = dismount_prompt_rise,
    },
    {
        .which = steed::kitty,
        .form_kind = {"pc_all_transformation_kitty", &mount_form::class_kind},
        .parked_kind = {"pc_all_dummy_kitty", &parked_mount::class_kind},
        .form = kitty_form,
        .volley =
            {
                .shot = &shots::kitty_cat,
                .short_start = 60,
                .long_start = 90,
                .shots = {{{90}, {80}, {70}, {60}}},
                .shot_count = 4,
            },
        .sits_higher = 14,
        // It waits on the floor where the rider stood, not under where he sat.
        .parked_drop = 14,
        .parked_scale = 2,
        .parked_offset = {-5, 14},
        .prompt_rise = 45,
        .dismount_prompt_rise = dismount_prompt_rise,
        .meows = true,
    },
}};

} // namespace

// The span and references to its rows stay valid for the whole run. A recorded spot is matched by
// `which`, not by a row's place in the table.
std::span<const steed_row> steeds() {
    return rows;
}

} // namespace nilo
