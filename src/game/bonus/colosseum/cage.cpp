/*
 * Runs the arena's waves on one spawn clock. Opening arms it; each tick sends an enemy or boss
 * until the wave is used up, then waits for the field to empty. Clearing a wave stores the record,
 * raises the run's difficulty and either wins the round or, in an endless run, starts the next
 * wave. The round object handles the settled result and its banner, while the step event keeps the
 * counter text.
 */
#include "game/bonus/colosseum/cage.h"

#include "game/bonus/colosseum/bosses.h"
#include "game/bonus/corner_box.h"
#include "game/core/enemy_scaling.h"
#include "game/enemies/boss/dream_arena.h"
#include "game/enemies/enemy_trio.h"
#include "game/player/player.h"
#include "game/presentation/headline_banners.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/art_colosseum.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"

#include <fmt/format.h>

namespace nilo {
namespace {

constexpr int frames_between_spawns = 60;
constexpr double box_fade = 0.02;
constexpr double prize_fade = 0.04;
/// From the cage's origin.
constexpr rt::vec2 prize_offset{98, 6};

std::string highest_wave(int record) {
    return fmt::format("Highest Wave: {}", record);
}

/// Each zone's art waits in memory only while its enemies may come.
void hint_textures(rt::canvas& canvas, const dream_row& coming) {
    for (const dream_row* other : colosseum::arena_dreams())
        if (other != &coming) canvas.flush_textures(name_of(other->zone));
    canvas.prefetch_textures(name_of(coming.zone));
}

} // namespace

void ao_con_cage::on_create() {
    sprite = spr::ao_con_cage;
    image_speed = 0;
    // A run at difficulty 7 starts with wave 7, and clearing a wave raises both by one.
    current_wave = common().enemy_difficulty;
    current_dream = &colosseum::draw_wave_dream(random());
    size = colosseum::first_wave(current_wave);
    // So that the next run does not draw this round again.
    common().dwad_last = index_of(bonus_game::con);
    if (endless_run()) image_index = endless;
}

bool ao_con_cage::endless_run() const {
    const ui_all_nilo* shell = find_shell(world());
    return shell && shell->dwad.endless_mode;
}

void ao_con_cage::open(bool bosses) {
    timers.arm(spawn_clock, 1);
    if (!bosses) return;
    // size is not grown in boss mode, so every later wave has one boss as well.
    size.total_spawns = 1;
    boss_mode = true;
}

void ao_con_cage::on_timer(int slot) {
    switch (slot) {
    case spawn_clock: tick(); break;
    case victory: fade_out(); break;
    case way_out: round_end::leave(*this); break;
    default: break;
    }
}

void ao_con_cage::tick() {
    // A fallen dreamer has lost the round: nothing more comes, and no wave emptied after him is beaten.
    if (stats().player_currenthp <= 0) return;
    const int about = world().count(damaging_enemies);
    // With 5 to send and at most 2 at once, the third waits until one of the first two is gone.
    if (current_spawns < size.total_spawns) {
        // A spawn that is held back is only put off: the wave keeps its full size.
        if (about < size.max_spawns) {
            ++current_spawns;
            boss_mode ? send_boss() : send_enemy();
        }
    } else if (about == 0) {
        // Returns before the clock is armed again: clear_wave decides whether there is a next
        // wave.
        return clear_wave();
    }
    timers.arm(spawn_clock, frames_between_spawns);
}

void ao_con_cage::send_enemy() {
    arena_record = highest_wave(data().progress.record_conenemy);
    const pc_all_nilo* player = player_of(world());
    // Without a dreamer the cage's own x stands in.
    spawn_x = colosseum::column_centre(colosseum::draw_spawn_x(player ? player->x : x, random()));
    const arena_wave_row& row = colosseum::draw_wave_row(*current_dream, random());
    // Wherever it comes down, it fights at once.
    row.who->summon(world(), {spawn_x, row.y}, row.depth).asleep = false;
}

void ao_con_cage::send_boss() {
    arena_record = highest_wave(data().progress.record_conboss);
    world().create(colosseum::boss_for_wave(current_wave), {0, 0}, 0);
}

void ao_con_cage::clear_wave() {
    // Must come before current_wave goes up, since it records the wave just beaten.
    keep_record();
    ++current_wave;
    current_dream = &colosseum::draw_wave_dream(random());
    current_spawns = 0;
    hint_textures(world().canvas(), *current_dream);
    raise_difficulty();
    if (!boss_mode) size.grow();

    // An ordinary run ends after one wave; the raised difficulty stays in the common record.
    if (!endless_run()) return win();
    show_warning(world(), colosseum::rush_warning(boss_mode, current_wave));
    timers.arm(spawn_clock, frames_between_spawns);
}

void ao_con_cage::keep_record() {
    progress_record& progress = data().progress;
    int& best = boss_mode ? progress.record_conboss : progress.record_conenemy;
    // Equalling the record changes nothing.
    if (current_wave <= best) return;
    best = current_wave;
    arena_record = highest_wave(best);
}

void ao_con_cage::raise_difficulty() {
    common_record& run = common();
    stats_record& slot = stats();
    // Beating a wave proves its difficulty, which the slot may then choose; a nightmare slot climbs by
    // itself.
    if (!slot.difficulty_nightmare && run.enemy_difficulty > slot.difficulty_unlocked) {
        // The difficulty just beaten is unlocked, before the increment: beating 4 with 3 unlocked
        // stores 4, and the run goes on at 5.
        slot.difficulty_unlocked = run.enemy_difficulty;
        saves().save_player();
    }
    ++run.enemy_difficulty;
    ++run.enemy_level;
    // Growth and reward are derived from the raised difficulty, so these lines must follow the
    // increment.
    run.enemy_growth = growth_at(run.enemy_difficulty);
    run.base_starvalue = run.base_ratexp = reward_at(run.enemy_difficulty);
}

void ao_con_cage::win() {
    round.settle(*this, round_result::won);
    round_end::count_win(*this, bonus_game::con);
    // The save follows the settling and the count, so it can include what they changed.
    saves().save_player();
    image_index = won;
    timers.stop(spawn_clock);
}

void ao_con_cage::fade_out() {
    round.animate(*this);
    prize_alpha = std::max(prize_alpha - prize_fade, 0.0);
}

void ao_con_cage::on_step() {
    const bool counting = !common().transition_active && opened() && world().count<ui_gui_warningtext>() == 0;
    if (!counting) {
        // The text itself is left as it was, so the last count stays readable while it fades over
        // about 50 steps.
        text_alpha = std::max(text_alpha - box_fade, 0.0);
        return;
    }
    // Counts those still to come and the large ones alive: with 10 in all, 4 sent and 3 left, it
    // shows 9.
    arena_monsters = size.total_spawns - current_spawns + world().count(large_enemies);
    arena_text = fmt::format("{}: Lv.{}, {}/{}", current_wave, common().enemy_level, arena_monsters,
                             size.total_spawns);
    text_alpha = std::min(text_alpha + box_fade, 1.0);
}

void ao_con_cage::on_draw(rt::canvas& target) {
    if (!endless_run())
        draw_prize(target, world(), shell_of(world()).dwad.dwad_prize, position() + prize_offset,
                   prize_alpha);
    draw_self(target);
}

void ao_con_cage::on_draw_end(rt::canvas& target) {
    round.draw_orbit(target, *this);
}

void ao_con_cage::on_overlay_end(rt::canvas& target) {
    if (round.settled()) return round.draw_banner(target, *this);
    // The boss bar takes the usual place, so the box moves below it while the bar is shown.
    const double top = shell_of(world()).boss.boss_hpbar ? corner_box::under_boss_bar : corner_box::usual_top;
    draw_record_box(target, common(), arena_record, arena_text, text_alpha, top);
}

} // namespace nilo
