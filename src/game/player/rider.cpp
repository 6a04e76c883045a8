/*
 * Gives the dreamer on foot his measurements and effects, and starts play when he is created. The
 * constructor hands the form to the base class, and other code can read it through on_foot_form.
 * Creation runs the base class's setup first, then picks the opening room.
 */
#include "game/player/player.h"
#include "game/presentation/headline_banners.h"
#include "game/progression/cheat_names.h"
#include "ids/art_player.h"
#include "ids/rooms.h"

namespace nilo {
namespace {

constexpr player_form on_foot{
    .box = {.top_bb = -37, .bottom_bb = 45, .left_bb = -13, .right_bb = 12},
    .mask = spr::pc_all_hitbox_player,
    .drop_kick = "pa_phy_dropkick_player",
    .jump_kick = "pa_phy_jumpkick_player",
    .jump_dust = {.pairs = 8, .behind_drop = 20, .front_drop = 40},
    .stall_dust = {.pairs = 4, .behind_drop = 50, .front_drop = 70},
    .dash_dust = {.pairs = 8, .behind_drop = 0, .front_drop = 20, .setback = 32},
    .trail_drop = 20,
    .hover_star_drop = 37,
};

} // namespace

const player_form& on_foot_form() {
    return on_foot;
}

pc_all_player_instance::pc_all_player_instance() : pc_all_nilo(on_foot) {}

// The count includes the new instance itself, so a count of one means that no mount is there and
// play begins here.
void pc_all_player_instance::on_create() {
    pc_all_nilo::on_create();
    // A dismount makes the rider while the mount still stands, and goes nowhere.
    if (world().count<pc_all_nilo>() > 1) return;

    const progress_record& progress = data().progress;
    if (progress.in_prologue()) honour_cheat_name(game());
    world().go_to(progress.in_prologue() ? rm::tut_a_00_00 : rm::bed_a_00_00);
    show_zone_title(world());
}

} // namespace nilo
