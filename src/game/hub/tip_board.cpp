/*
 * Watches the player for the move that the current tip asks for, then advances the tip and copies
 * it to the displays. Learning to move opens the first blockades, and learning to dash opens more.
 * The displays share the centre's course, so one index fits both.
 */
#include "game/hub/tip_board.h"

#include "game/hub/punching_bag.h"
#include "game/player/player.h"
#include "game/world/blockade.h"
#include "ids/art_bed_lessons.h"

namespace nilo {
namespace {

enum lesson : std::size_t { attacking, moving, dashing, jumping, wall_jumping };
constexpr auto course = std::to_array<tip>({
    {"Attack", {action::conceptpower}},
    {"Move", {action::moveleft, action::moveright}},
    {"Dash", {action::canceldash}},
    {"Jump", {action::selectjump}},
    {.title = "Wall Jump", .keys = {action::moveleft, action::selectjump}, .title_shift = 2},
});

constexpr double display_drop = 6;
constexpr double first_blockades_x = 640;
constexpr double top_of_the_wall = 384;

} // namespace

ao_bed_entertainmentcenter::ao_bed_entertainmentcenter()
    : tip_screen(spr::ao_bed_entertainmentcenter, course, 0) {}

ao_bed_entertainmentdisplay::ao_bed_entertainmentdisplay()
    : tip_screen(spr::ao_bed_entertainmentdisplay, course, display_drop) {}

bool ao_bed_entertainmentcenter::tip_is_done() const {
    const pc_all_nilo* player = player_of(world());
    if (!player) return false;
    switch (tv_tip) {
    case attacking: return world().count<ao_bed_punchingbag_untracked>() == 0;
    // A dash does not count as moving, so the two tips are passed separately.
    case moving: return (player->act_moveleft || player->act_moveright) && !player->dashing;
    case dashing: return player->dashing;
    case jumping: return player->jumping;
    // y grows downwards, so this means at or above the top.
    case wall_jumping: return player->y <= top_of_the_wall;
    // Past the last tip nothing is done any more, which stops on_step from counting on.
    default: return false;
    }
}

void ao_bed_entertainmentcenter::on_step() {
    if (!tip_is_done()) return;
    // The attack tip passes without this sound, and a sound still playing is not doubled.
    if (tv_tip != attacking && !world().sound().is_playing(snd::se_all_rankup))
        play_sound(snd::se_all_rankup);
    // These compare with the tip just completed, so they must come before the increment.
    if (tv_tip == moving) open_blockades_at(world(), first_blockades_x);
    if (tv_tip == dashing) open_blockades(world());

    ++tv_tip;
    for (tip_screen& display : world().all<ao_bed_entertainmentdisplay>()) display.tv_tip = tv_tip;
}

} // namespace nilo
