/*
 * Runs the air boss's head from step to step. Each step waits out a pause, or else rises, sinks or
 * fights by the boss's phase, and the fighting motion counts `boss_step`, which cues the suction.
 * Beside that, three timers turn the eyes, drive the laugh tick by tick and draw the next attack.
 * Laughter and suction share the mouth and the voice timer, so a suction cuts a laugh short when
 * it starts.
 */
#include "game/enemies/air/boss/head.h"

#include "game/enemies/air/boss/anatomy.h"
#include "game/enemies/air/boss/parts.h"
#include "game/enemies/boss/cue_timeline.h"
#include "game/player/player.h"
#include "ids/art_air_boss.h"

namespace nilo::air {
namespace {

constexpr enemy_row head_row = boss_head_row({.sprite = spr::ao_air_boss_head,
                                              .cr_value = 100,
                                              .hp_base = 2000,
                                              .ele_weakness = element::spa,
                                              .ele_type = "air"});
constexpr boss_prize prize{.zone = story_zone::air, .fountain_lift = 150};

constexpr int glance_frames = 6;
constexpr int frames_to_first_laugh = 140;
// The first laugh fires at 140 and then every 5 frames, so it ends at 140 + 31 * 5 = 295, before
// the first attack is drawn.
constexpr int frames_to_first_attack = 320;

constexpr int laugh_tick_frames = 5;
constexpr int laugh_ticks = 30;

// Mouth offsets. A laugh opens it twice by `chuckle`, and snaps back.
constexpr int chuckle = 4;
constexpr int gaping = 12;
constexpr int grinning = -8;

constexpr int out_of_breath_step = 305; ///< Of the suction.

} // namespace

ao_air_boss_head::ao_air_boss_head() : boss_head(head_row, prize), attacks_(boss_move_frames.size()) {}

void ao_air_boss_head::set_up() {
    boss_head::set_up();
    origin_ = position();
    player_hp_ = stats().player_currenthp;
    timers.arm(eye_timer, glance_frames);
    timers.arm(voice_timer, frames_to_first_laugh);
    timers.arm(attack_timer, frames_to_first_attack);
    grow_shoulders(*this);
    grow_hands(*this);
}

void ao_air_boss_head::begin_fight() {
    boss_head::begin_fight();
    arm();
}

void ao_air_boss_head::perform(int move) {
    begin_attack(move, boss_move_frames.at(move));
}

void ao_air_boss_head::on_begin_step() {
    if (paused()) return wait_out_pause();
    world().sound().resume(boss_sfx);

    switch (boss_setup) {
    case boss_phase::intro: rise(); break;
    case boss_phase::dying: sink(); break;
    case boss_phase::fight:
        gloat();
        if (const pc_all_nilo* player = player_of(world())) fight(*player);
    }
}

void ao_air_boss_head::wait_out_pause() {
    // The voice timer is left out of the list below, so a laugh ticks on through a pause while
    // eyes and attacks stand still: they get back the frame that they lose. A timer at 1 or less
    // is left alone, which keeps a stopped one from starting. The unary plus gives the list one
    // type.
    world().sound().pause(boss_sfx);
    for (const int held : {+eye_timer, +attack_timer})
        if (timers[held] > 1) ++timers[held];
}

void ao_air_boss_head::on_own_timer(int slot) {
    switch (slot) {
    case eye_timer:
        if (const pc_all_nilo* player = player_of(world())) face_.glance_at(player->position() - position());
        timers.arm(eye_timer, glance_frames);
        break;
    case voice_timer: laugh(); break;
    case attack_timer: perform(attacks_.draw(random())); break;
    }
}

// The mark stays put while a laugh is running, so a wound taken during it is laughed at
// afterwards. Healing does not raise the mark: after a laugh at 60, a fall from 90 to 70 passes
// unnoticed.
void ao_air_boss_head::gloat() {
    if (player_hp_ <= stats().player_currenthp || boss_laugh_ != 0 || timers.running(voice_timer)) return;
    player_hp_ = stats().player_currenthp;
    timers.arm(voice_timer, 1);
}

bool ao_air_boss_head::inhaling() const {
    return boss_attack == suction && boss_step < out_of_breath_step;
}

void ao_air_boss_head::laugh() {
    int& mouth = face_.mouth_offset;
    const int at_rest = inhaling() ? grinning : 0;
    if (boss_laugh_ > laugh_ticks) {
        boss_laugh_ = 0;
        mouth = at_rest;
        return;
    }

    // The first tick only starts the sound. After it the mouth runs 0, 4, 8, 0, or -8, -4, 0, -8
    // while the suction lasts.
    if (boss_laugh_ == 0)
        boss_sfx = play_sound(snd::se_air_bosslaugh);
    else
        mouth = mouth == at_rest || mouth == at_rest + chuckle ? mouth + chuckle : at_rest;
    ++boss_laugh_;
    timers.arm(voice_timer, laugh_tick_frames);
}

void ao_air_boss_head::cue_suction(const pc_all_nilo& player) {
    using deed = void (ao_air_boss_head::*)(const pc_all_nilo&);
    static constexpr auto rows = std::to_array<timed_cue<deed>>({
        {suction, 0, &ao_air_boss_head::breathe_in},
        {suction, tornado_step, &ao_air_boss_head::let_tornado_go},
        {suction, out_of_breath_step, &ao_air_boss_head::run_out_of_breath},
    });
    static constexpr cue_timeline<deed> cues{rows};
    // `fight` counts the step on only after this, so the row for step 0 is still met.
    cues.play(boss_attack, boss_step, [&](deed cue) { (this->*cue)(player); });
}

void ao_air_boss_head::breathe_in(const pc_all_nilo& player) {
    play_sound(snd::se_air_bosssuction);
    // In a room 2000 wide, a dreamer at 600 gives 1. The head then sets off left, to lurk on their
    // outer side, and later sweeps back across them.
    suction_dir_ = player.x < world().room().width() / 2 ? 1 : -1;
    set_off(-suction_dir_);
    face_.mouth_offset = gaping;
    // The count must go to 0 along with the timer, or `gloat` would take the laugh to be still
    // running and never start another.
    boss_laugh_ = 0;
    timers.stop(voice_timer);
}

void ao_air_boss_head::let_tornado_go(const pc_all_nilo& /*player*/) {
    release_tornado(*this);
    face_.mouth_offset = grinning;
}

void ao_air_boss_head::run_out_of_breath(const pc_all_nilo& /*player*/) {
    face_.mouth_offset = 0;
}

void ao_air_boss_head::on_death() {
    face_.mouth_offset = 0;
    boss_head::on_death();
}

} // namespace nilo::air
