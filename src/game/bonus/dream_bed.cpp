/*
 * Sets a bed into the room's tiles as it is created, then takes it away again if its spot is not
 * the one the shell holds for the run. Sleeping in it stores where the player stood, which way he
 * faced and the enemy level, and then asks the shell for a teleport. A bed created once the
 * mission has an outcome shows as unmade and refuses interaction.
 */
#include "game/bonus/dream_bed.h"

#include "game/bonus/round_end.h"
#include "game/mounts/parked_mount.h"
#include "game/player/player.h"
#include "game/presentation/music_box.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/art_dwad.h"
#include "ids/sounds.h"
#include "runtime/world/properties.h"
#include "runtime/world/tile_layer.h"
#include "runtime/world/world.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr tile_box reach{.top_bb = -64, .bottom_bb = -16, .left_bb = -47, .right_bb = 46};
/// Its feet stand on the row of cells this far below it.
constexpr double floor_drop = 16;
constexpr double cell = rt::tile_layer::cell_size;
constexpr int wake_priority = 99;
/// Behind the dreamer, as the other things that stand on the floor, so that he sleeps in front of it.
constexpr int bed_depth = 1400;

} // namespace

platform_tile_kind left_end_of_bed(platform_tile_kind beyond) {
    const bool open = beyond == platform_tile_kind::empty || beyond == platform_tile_kind::slope_down;
    return open ? platform_tile_kind::slope_up : platform_tile_kind::solid;
}

// The mirror of the left end. A slope up beyond it counts as open, because the low ends of the two
// ramps then meet; a solid end there would leave a step.
platform_tile_kind right_end_of_bed(platform_tile_kind beyond) {
    const bool open = beyond == platform_tile_kind::empty || beyond == platform_tile_kind::slope_up;
    return open ? platform_tile_kind::slope_down : platform_tile_kind::solid;
}

void ao_all_dwadgate::on_create() {
    ao_interaction_parent::on_create();
    depth = bed_depth;
    sprite = spr::ao_all_dwadgate;
    image_speed = 0;
    dialog_trigger = false;
    portrait_file = {};
    dialog_file = speaker::bed_conscience;
    set_reach(reach);
    // The spot check is left to the timer, because spawnpoint is read in on_placed and not here.
    timers.arm(location_check, 1);
    // Every bed lays its floor, even one that the check is about to remove.
    lay_floor();

    // Back from the round: the bed has been slept in, and a won round leaves its prize.
    const ui_all_nilo* shell = find_shell(world());
    if (!shell || shell->dwad.dwad_mission == dwad_outcome::none) return;
    interaction_disabled = true;
    sprite = spr::ao_all_bed_unmade;
    if (shell->dwad.dwad_mission == dwad_outcome::completed) give_prize();
}

void ao_all_dwadgate::on_placed(const rt::properties& given) {
    spawnpoint = given.integer("spawnpoint", 0);
}

void ao_all_dwadgate::on_timer(int slot) {
    if (slot != location_check) return ao_interaction_parent::on_timer(slot);
    const ui_all_nilo* shell = find_shell(world());
    // With no shell there is nothing to match, so the bed goes as well.
    if (shell && shell->dwad.dwad_location == spawnpoint) return;
    // The cells go back before the bed does, since the only copy of them is in its own under_.
    clear_floor();
    destroy();
}

void ao_all_dwadgate::on_action() {
    play_music(world(), {});
    play_sound(snd::se_all_wakeup, wake_priority);
    ui_all_nilo& shell = shell_of(world());
    // Without a player the stored position and direction keep their earlier values, and the
    // teleport is still requested.
    if (pc_all_nilo* player = player_of(world())) {
        player->pose.idle_anim = idle_stage::idling;
        player->particles.clear();
        shell.dwad.dwad_pc_position = player->position();
        shell.dwad.dwad_pc_dir = player->anim_dir;
    }
    shell.dwad.dwad_pc_room = world().room().id();
    common().dwad_level = common().enemy_level;
    shell.request_teleport(teleport_target::dream_within_a_dream);
    end_interaction();
}

std::array<rt::vec2, 3> ao_all_dwadgate::floor_cells() const {
    const double row = y + floor_drop;
    return {{{x - cell, row}, {x, row}, {x + cell, row}}};
}

void ao_all_dwadgate::lay_floor() {
    rt::tile_layer& tiles = world().room().tiles;
    const auto cells = floor_cells();
    // All three cells are saved before any is written; clear_floor() has nothing else to restore
    // them from.
    std::ranges::transform(cells, under_.begin(), [&](rt::vec2 at) { return tiles.at(at); });
    const auto kind_beyond = [&](double step) {
        return static_cast<platform_tile_kind>(tiles.at(cells[1] + rt::vec2{step, 0}));
    };
    // Two cells from the middle is the first cell outside the bed on either side, so these reads
    // see the room's tiles and not the new floor.
    const std::array laid{left_end_of_bed(kind_beyond(-2 * cell)), platform_tile_kind::solid,
                          right_end_of_bed(kind_beyond(2 * cell))};
    for (std::size_t each = 0; each < cells.size(); ++each)
        tiles.set(cells[each], static_cast<std::uint8_t>(laid[each]));
}

void ao_all_dwadgate::clear_floor() const {
    rt::tile_layer& tiles = world().room().tiles;
    const auto cells = floor_cells();
    for (std::size_t each = 0; each < cells.size(); ++each) tiles.set(cells[each], under_[each]);
}

void ao_all_dwadgate::give_prize() const {
    const pc_all_nilo* player = player_of(world());
    // Leaving here keeps the outcome at completed, so a bed created later can still give the
    // prize.
    if (!player) return;
    dwad_state& dwad = shell_of(world()).dwad;
    park_beside(*player, prize_row(dwad.dwad_prize));
    // Moving the outcome on from completed stops a second prize, while the bed still shows as
    // unmade because the outcome isn't none.
    dwad.dwad_mission = dwad_outcome::attempted;
}

} // namespace nilo
