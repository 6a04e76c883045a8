/*
 * Steps the television through its tips and clears blockades as the player follows them. The two
 * menu tips advance when the room ends with the matching menu opened, and reaching the talking tip
 * opens the first blockades. A talk with ao_bed_brom then finishes every television and opens the
 * blockades that remain, whichever tip was showing.
 */
#include "game/hub/television.h"

#include "game/menu/pause_menu.h"
#include "game/shell/ui_all_nilo.h"
#include "game/world/blockade.h"
#include "ids/art_bed_lessons.h"
#include "ids/art_npcs.h"
#include "ids/art_portraits.h"
#include "ids/sounds.h"

#include <utility>

namespace nilo {
namespace {

enum lesson : std::size_t { pausing, quitting, talking };
constexpr double off_centre = 2;
constexpr auto course = std::to_array<tip>({
    {"Pause", {action::pausemenu}, off_centre},
    {"Quit", {action::quitmenu}, off_centre},
    {.title = "Talk w/NPC", .keys = {action::interacttalk}, .title_shift = off_centre, .held_nearby = true},
});

constexpr double tip_drop = 6;
constexpr int television_depth = 1400;
constexpr double first_blockades_x = 256;

} // namespace

ao_bed_television::ao_bed_television() : tip_screen(spr::ao_bed_television, course, tip_drop) {}

void ao_bed_television::on_create() {
    depth = television_depth;
}

void ao_bed_television::on_step() {
    // The order matters: the flag is set only once the talking tip is reached, and from then on
    // this returns early, so the sound and the opening happen once.
    if (tv_tip != talking || std::exchange(blockade_placed_, true)) return;
    play_sound(snd::se_all_rankup);
    open_blockades_at(world(), first_blockades_x);
}

// Both menus are in a room of their own, so opening one ends this room for a while.
void ao_bed_television::on_room_end() {
    const ui_all_nilo* shell = find_shell(world());
    if (!shell) return;
    // A room end for another reason, or with the wrong menu, leaves the tip as it is.
    if ((tv_tip == pausing && common().game_paused) || (tv_tip == quitting && shell->menu().quitting()))
        ++tv_tip;
}

constexpr talker_row ao_bed_brom::row{.kind = talker_kind("ao_bed_brom"),
                                      .sprite = spr::ao_bed_brom,
                                      .portrait = spr::dp_all_brom,
                                      .voice = speaker::bed_brom,
                                      .blinks = true};

void ao_bed_brom::on_end_step() {
    talker::on_end_step();
    // The dialog must be with this very instance; one with somebody else does not count.
    if (passage_ || !common().dialog_active || shell_of(world()).interaction.target_inst != id()) return;

    passage_ = true;
    for (ao_bed_television& each : world().all<ao_bed_television>()) each.finish();
    // With no blockade left there is nothing to open, so the sound is skipped too.
    if (world().count<ao_all_blockade>() == 0) return;
    open_blockades(world());
    play_sound(snd::se_all_rankup);
}

} // namespace nilo
