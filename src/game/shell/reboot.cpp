/*
 * Ends a slot in two steps: the first marks the reboot and saves, the second silences the sound,
 * changes room and destroys what was carried over.
 */
#include "game/shell/reboot.h"

#include "game/families/pa_parent.h"
#include "game/player/player.h"
#include "game/presentation/music_box.h"
#include "game/shell/run_clocks.h"
#include "game/shell/ui_all_nilo.h"
#include "game/shell/view.h"
#include "ids/rooms.h"

namespace nilo {
namespace {

void carry_only_essentials(const rt::world& world) {
    // Overwrites the mark on each instance, so one that was persistent before loses it.
    for (rt::instance& each : world.all())
        each.persistent = each.as<ui_gui_musicbox>() || each.as<ui_all_nilo>() || each.as<pc_all_nilo>();
}

} // namespace

void prepare_reboot(ui_all_nilo& shell) {
    shell.common().game_reboot = true;
    carry_only_essentials(shell.world());
    // Has to precede the save, or the frames counted since the last fold would be missing from it.
    fold_play_time(shell.data());
    shell.saves().save_player();
}

void finish_reboot(ui_all_nilo& shell) {
    rt::world& world = shell.world();
    world.sound().stop_all();
    music_box(world).reset_music();
    carry_only_essentials(world);
    world.room().persistent = false;
    world.go_to(rm::gui_s_00_00);
    use_page_view(shell.game());
    for (pa_parent& attack : world.all<pa_parent>()) attack.destroy();
    if (pc_all_nilo* player = player_of(world)) player->destroy();
    shell.destroy();
}

} // namespace nilo
