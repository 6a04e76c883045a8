/*
 * Applies a teleport to the records and then changes the room, once the transition has reached
 * black. The branches first settle lives, enemy scaling, clocks and the next minigame, and most
 * then end in `arrive_in`, which heals and saves before it leaves. Whatever the save must hold
 * therefore has to be set before that call. Waking in the prologue goes straight to `go_to`,
 * without healing or saving the player. Leaving the results is a separate entry point, reached by
 * a button and not through `perform`.
 */
#include "game/shell/teleporter.h"

#include "game/core/bonus_rounds.h"
#include "game/core/enemy_scaling.h"
#include "game/player/player.h"
#include "game/presentation/headline_banners.h"
#include "game/presentation/music_box.h"
#include "game/shell/results_screen.h"
#include "game/shell/run_clocks.h"
#include "game/shell/run_flow.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/rooms.h"
#include "ids/sounds.h"

#include <algorithm>
#include <vector>

namespace nilo {
namespace {

constexpr int fewest_starting_lives = 3;

// Raises the count and never lowers it: 1 life becomes 3, and 5 stay 5.
void top_up_lives(stats_record& stats) {
    stats.player_lives = std::max(stats.player_lives, fewest_starting_lives);
}

void scale_enemies_for_minigame(records& all) {
    scale_enemies(all);
    // Written after the general scaling, so that `dwad_level` has the last word.
    all.common.enemy_level = all.common.dwad_level;
}

void restore_world(common_record& common) {
    common.map_enemies.clear();
    common.map_pickups.clear();
}

void zero_run_counters(common_record& run) {
    run.damage_taken = run.death_taken = run.enemy_defeated = 0;
    run.star_collected = run.mission_completion = run.dream_seconds = 0;
    run.event_completion = run.npc_completion = false;
}

} // namespace

void teleporter::perform(teleport_target target) {
    steady_player();
    if (target != teleport_target::dream_world_portal) shell_.boss.boss_hpbar = false;

    // The two cases that return skip the zone title below. `dream_within_a_dream` serves both
    // directions, and `dwad_active` tells which one is meant.
    switch (target) {
    case teleport_target::dream_world_portal: enter_highway(); break;
    case teleport_target::game_over: restart_after_defeat(); return;
    case teleport_target::game_victory: celebrate_victory(); return;
    case teleport_target::dream_within_a_dream:
        shell_.common().dwad_active ? leave_minigame() : enter_minigame();
        break;
    case teleport_target::wake_up:
        shell_.data().progress.in_prologue() ? wake_in_prologue() : wake_in_hub();
        break;
    }
    show_zone_title(shell_.world());
}

void teleporter::leave_results() {
    common_record& common = shell_.common();
    play_music(shell_.world(), {});
    shell_.play_sound(snd::ms_gui_clickoff);
    common.player_paused = common.scoring_active = false;
    common.transition_alpha = 1;
    // This only opens the iris and leaves no request behind, so the room change is made here
    // directly. Healing and saving were already done on arrival in the results room.
    flow_.open_from_black();
    shell_.world().go_to(rm::bed_a_00_00);
    show_zone_title(shell_.world());
}

void teleporter::enter_highway() {
    top_up_lives(shell_.stats());
    restore_world(shell_.common());
    roll_next_minigame();
    scale_enemies(shell_.data());
    zero_run_counters(shell_.common());
    fold_play_time(shell_.data());
    flow_.cut_to_fade();
    arrive_in(rm::bed_c_00_02);
}

void teleporter::restart_after_defeat() {
    stats_record& stats = shell_.stats();
    common_record& common = shell_.common();
    if (stats.player_lives <= 0) {
        top_up_lives(stats);
        show_results(run_ending::defeat);
    } else if (common.room_checkpoint == rm::bed_a_00_00) {
        // A defeat with the hub as checkpoint costs a life only above the minimum: 5 become 4, but
        // 3 become 2 and are topped up to 3 again.
        --stats.player_lives;
        top_up_lives(stats);
        close_run();
    } else {
        // The last life can still be spent here: 1 becomes 0 and the run goes on, and the next
        // defeat takes the first branch. Only the enemies are cleared, so the record of pickups
        // outlasts the defeat.
        --stats.player_lives;
        common.map_enemies.clear();
    }
    // Read after the branches on purpose: `show_results` has by then moved the checkpoint to the
    // results room, so a final defeat lands there.
    arrive_in(common.room_checkpoint);
}

void teleporter::celebrate_victory() {
    show_results(run_ending::victory);
    arrive_in(rm::gui_g_00_00);
}

void teleporter::enter_minigame() {
    shell_.common().dwad_active = true;
    shell_.dwad.dwad_mission = dwad_outcome::attempted;
    shell_.dwad.dwad_prize = shell_.random().integer(0, dwad_state::top_prize);
    scale_enemies_for_minigame(shell_.data());
    fold_play_time(shell_.data());
    arrive_in(room_of(shell_.dwad.dwad_game));
}

void teleporter::leave_minigame() {
    dwad_state& dwad = shell_.dwad;
    shell_.common().dwad_active = dwad.endless_mode = false;
    // The player is put back on the recorded spot before `arrive_in` saves and returns to the
    // recorded room.
    if (pc_all_nilo* player = player_of(shell_.world())) {
        player->move_to(dwad.dwad_pc_position);
        player->face(dwad.dwad_pc_dir);
    }
    scale_enemies_for_minigame(shell_.data());
    fold_play_time(shell_.data());
    arrive_in(dwad.dwad_pc_room);
}

void teleporter::wake_in_prologue() {
    restore_world(shell_.common());
    scale_enemies(shell_.data());
    shell_.saves().reset_prologue();
    go_to(rm::tut_a_00_00);
}

void teleporter::wake_in_hub() {
    top_up_lives(shell_.stats());
    close_run();
    arrive_in(rm::bed_a_00_00);
}

void teleporter::steady_player() {
    pc_all_nilo* player = player_of(shell_.world());
    if (!player) return;
    player->settle();
    player->airtime_reset();
}

void teleporter::roll_next_minigame() {
    // Holds the playable games other than the last one, so that the same game does not come twice
    // running. At least one must remain, since the draw below picks an index from 0 to the size
    // less one.
    std::vector<bonus_game> choices;
    for (const bonus_game each : every<bonus_game>)
        if (is_playable(each) && index_of(each) != shell_.common().dwad_last) choices.push_back(each);

    dwad_state& dwad = shell_.dwad;
    dwad.dwad_location = shell_.random().integer(0, dwad_state::bed_spots - 1);
    dwad.dwad_game = choices[shell_.random().integer(0, static_cast<int>(choices.size()) - 1)];
    dwad.dwad_mission = dwad_outcome::none;
}

void teleporter::show_results(run_ending ending) {
    common_record& common = shell_.common();
    stats_record& stats = shell_.stats();
    const run_report report = grade_run(common, ending);
    results_.show(report);
    stats.player_score = report.score();
    stats.player_title = title_for(report.score());
    stats.player_grade = index_of(stats.player_title);

    // The grade must be taken before this, because `close_run` clears `event_completion`,
    // `npc_completion` and `dream_sync` in the record that was graded. The checkpoint is set
    // afterwards for the arrival that follows.
    close_run();
    common.room_checkpoint = rm::gui_g_00_00;
    common.scoring_active = common.player_paused = true;
    common.transition_alpha = 1;
}

// The counters of damage, defeats and stars are left alone here. They return to zero when the
// highway is next entered.
void teleporter::close_run() {
    common_record& common = shell_.common();
    shell_.dwad.dwad_mission = dwad_outcome::none;
    common.event_completion = common.npc_completion = false;
    common.dream_sync = 0;
    fold_play_time(shell_.data());
    scale_enemies(shell_.data());
}

void teleporter::arrive_in(rt::room_id room) {
    // Healing comes first, so that the save is made with full health.
    shell_.stats().player_currenthp = shell_.stats().player_maxhp;
    shell_.saves().save_player();
    go_to(room);
}

void teleporter::go_to(rt::room_id room) {
    if (pc_all_nilo* player = player_of(shell_.world())) player->particles.clear();
    shell_.world().go_to(room);
}

} // namespace nilo
