/*
 * Holds what bosses share: the start of an attack, the HUD bar and the long defeat. on_death stops
 * the fight and arms a removal that does not remove at first: on_removal counts a tick, plays that
 * tick's part and arms itself again. The last tick clears the bar, records the win unless
 * `dwad_active` is set, and destroys the head.
 */
#include "game/enemies/boss/boss_head.h"

#include "game/presentation/explosions.h"
#include "game/presentation/music_box.h"
#include "game/progression/pickups/drops.h"
#include "game/progression/pickups/star_fountain.h"
#include "game/progression/rewards/thought_tablet.h"
#include "game/run/run_shell.h"
#include "runtime/files/assets.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

// The defeat, in ticks.
constexpr int tick_frames = 10;
constexpr int second_item_tick = 20;
constexpr int concept_item_tick = 40;
constexpr int last_tick = 60;

// How much of the mission is done.
constexpr double sleeper_reached = 50;

constexpr double stars_per_score_point = 0.01;
constexpr int fountain_stars = 5;
constexpr int fountain_scatter = 50;
constexpr int fanfare_priority = 99;

/// True for the first win in this zone.
bool record_win(records& data, story_zone zone) {
    stats_record& stats = data.stats;
    ++data.common.enemy_defeated;
    // Only a win at the highest unlocked difficulty opens the next. With 3 unlocked, a win at 3
    // makes it 4 and a win at 2 changes nothing.
    if (!stats.difficulty_nightmare && data.common.enemy_difficulty == stats.difficulty_unlocked)
        ++stats.difficulty_unlocked;

    double& best = data.progress.record_time[zone];
    // Zero stands for no record yet. Times are stored in whole seconds, so 83.7 is kept as 83, and
    // a later 83.2 does not replace it.
    if (best == 0 || data.common.dream_seconds < best) best = std::floor(data.common.dream_seconds);

    const bool first = ++data.progress.beat_stage[zone] == 1;
    if (first) ++data.progress.story_unlocked;
    return first;
}

void win_dream(game& played, story_zone zone) {
    played.play_sound(snd::se_all_victory, rt::sound_category::music, fanfare_priority);
    played.data.common.player_paused = played.data.common.cutscene_active = true;

    const bool first = record_win(played.data, zone);
    if (first) run_shell_of(played.world()).selection.dream_beaten = true;
    send_thought_tablet(played, first);
    // Saved last, so that the counters and records changed above are in the save.
    played.saves.save_player();
}

} // namespace

void boss_head::set_up() {
    // Rounded up to whole stars. A `cr_value` of 20 with a score of 50 gives 20 * 1.5, or 30.
    boss_stars_ = rt::ceil_to_int(row().cr_value * (1 + stars_per_score_point * stats().player_score));
}

void boss_head::begin_attack(int attack, int frames) {
    ++attacks_begun_;
    boss_attack = attack;
    boss_step = 0;
    timers.arm(attack_timer, frames);
}

void boss_head::on_wounded(double /*damage*/) {
    // Scales health to pips, so 150 left of 600 shows a quarter of the bar.
    run_shell_of(world()).boss.boss_currenthp = boss_bar::pips * hp_current / hp_max;
}

// on_death calls this again, so it may run twice in one defeat. It only sets the phase and stops
// timers, and a second run changes nothing more.
void boss_head::on_killing_blow() {
    boss_setup = boss_phase::dying;
    timers.stop(voice_timer);
    timers.stop(attack_timer);
}

void boss_head::on_death() {
    // A sweep kills without a blow.
    boss_head::on_killing_blow();
    frozen = slowed = false;
    image_speed = 1;
    boss_attack = no_attack;
    boss_step = 0;
    world().sound().stop(boss_sfx);

    sweep_large_enemies(world());
    pay_rewards();
    if (!common().dwad_active) {
        // Felled as the dreamer falls in defeat, it is no win: it stands again at his return, so the sleeper
        // is not saved yet.
        const bool dreamer_stands = stats().player_currenthp > 0;
        if (common().dream_sync > 0 && dreamer_stands)
            common().mission_completion = common_record::whole_mission;
        play_music(world(), {});
    }
    item_homing(game(), position(), row().ele_type);
    remove_after(tick_frames);
}

void boss_head::on_removal() {
    // Tick 0 comes 10 frames after the death and tick 60 comes 600 frames after that.
    const int tick = death_delay_++;
    if (tick == last_tick) return end_defeat();

    // Counting the mission as 0 under `dwad_active` withholds both later items, but not the stars.
    const double mission = common().dwad_active ? 0 : common().mission_completion;
    if (tick == 0) explode_boss(*this);
    if (tick == second_item_tick && mission >= sleeper_reached)
        item_homing(game(), position(), row().ele_type);
    if (tick == concept_item_tick && mission == common_record::whole_mission)
        if (const auto family = concept_of(prize_.zone))
            send_item(world(), item_kind_of(*family), position());
    if (tick < concept_item_tick && boss_stars_ > 0) spill_stars();
    remove_after(tick_frames);
}

void boss_head::spill_stars() {
    // The difference of two draws lies between -50 and 50 and favours the middle, so the stars
    // gather round the body.
    const auto scatter = [this] {
        const int forth = random().integer(0, fountain_scatter);
        return forth - random().integer(0, fountain_scatter);
    };
    const rt::vec2 at{x + scatter(), y - prize_.fountain_lift + scatter()};
    // The last handful may be smaller: 12 stars come out as 5, 5 and 2 on successive ticks.
    const int stars = std::min(boss_stars_, fountain_stars);
    shower_stars(world(), at, stars).homing = true;
    boss_stars_ -= stars;
}

void boss_head::end_defeat() {
    boss_bar& bar = run_shell_of(world()).boss;
    bar.boss_hpbar = false;
    bar.boss_currenthp = 0;
    if (!common().dwad_active) win_dream(game(), prize_.zone);
    destroy();
}

void boss_head::on_clean_up() {
    // Stops the sound also for a boss that leaves without having died.
    world().sound().stop(boss_sfx);
}

} // namespace nilo
