/*
 * Plays one looping track at a time and fades between tracks. Callers only set current_bm or
 * invincible; on_step compares the wanted track with the loaded one and moves the gain by at most
 * fade_step per step. Room starts switch between menu and game audio and arm the nightmare clock,
 * whose timer deepens the nightmare and saves.
 */
#include "game/presentation/music_box.h"

#include "game/presentation/nightmare.h"
#include "game/presentation/play_screen.h"
#include "ids/art_interface.h"
#include "ids/rooms.h"
#include "ids/sounds.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr rt::vec2 home{608, 32};
constexpr double fade_step = 0.05;
constexpr double menu_ducking = 0.4;
constexpr int music_priority = 99;
constexpr int nightmare_period = 600;

} // namespace

ui_gui_musicbox& music_box(rt::world& world) {
    ui_gui_musicbox* box = world.first<ui_gui_musicbox>();
    return box ? *box : world.create<ui_gui_musicbox>(home, 0);
}

// Only forgets the old voice and doesn't stop it, so the sounds must have been stopped before.
void ui_gui_musicbox::reset_music() {
    current_bm = bm_snd_ = {};
    bm_voice_ = rt::voice_id::none;
    vol_fade_ = 0;
    menu_audio_ = invincible = false;
}

void ui_gui_musicbox::on_create() {
    sprite = spr::ui_gui_musicbox;
    visible = false;
    persistent = true;
}

void ui_gui_musicbox::on_room_start() {
    const bool in_menu = world().room().id() == rm::gui_m_00_00;
    if (in_menu != menu_audio_) set_menu_audio(in_menu);
    // The idle check keeps a countdown running across rooms; arming at each room start would put
    // it off again and again.
    if (!in_menu && in_nightmare() && timers.idle(nightmare_clock))
        timers.arm(nightmare_clock, nightmare_period);
}

void ui_gui_musicbox::on_timer(int /*fired*/) {
    // Leaving without arming stops the clock until a later room start finds a nightmare in play.
    if (!in_nightmare()) return;
    deepen_nightmare(game());
    saves().save_player();
    timers.arm(nightmare_clock, nightmare_period);
}

void ui_gui_musicbox::on_step() {
    // The order of the cases matters. Lost focus mutes at once, a loaded track that is still
    // wanted follows the volume, and any other fades to 0 before it is replaced, which takes 20
    // steps from a gain of 1.
    const rt::sound_id wanted = invincible ? snd::bm_gui_invincible : current_bm;
    if (!world().input().focused)
        set_fade(0);
    else if (bm_snd_ == wanted)
        follow_volume();
    else if (vol_fade_ > 0)
        set_fade(std::max(vol_fade_ - fade_step, 0.0));
    else
        switch_track(wanted);
}

void ui_gui_musicbox::switch_track(rt::sound_id wanted) {
    world().sound().stop(bm_voice_);
    bm_snd_ = wanted;
    start_track();
}

void ui_gui_musicbox::follow_volume() {
    const double goal = (menu_audio_ ? menu_ducking : 1) * data().volume.vol_bm;
    // Moves toward the goal without overshooting: with vol_bm at 1, entering the menu takes the
    // gain from 1 to 0.4 in 12 steps.
    set_fade(std::clamp(goal, vol_fade_ - fade_step, vol_fade_ + fade_step));
    if (bm_snd_ && !world().sound().is_playing(bm_voice_)) start_track();
}

void ui_gui_musicbox::start_track() {
    vol_fade_ = 0;
    bm_voice_ = world().sound().play(bm_snd_, {.gain = 0, .priority = music_priority, .loop = true});
}

void ui_gui_musicbox::set_fade(double gain) {
    vol_fade_ = gain;
    world().sound().set_gain(bm_voice_, gain);
}

void ui_gui_musicbox::set_menu_audio(bool in_menu) {
    menu_audio_ = in_menu;
    rt::mixer& sound = world().sound();
    if (in_menu) {
        // Pausing comes first, so that the track and the two menu sounds started after it are
        // heard.
        sound.pause_all();
        sound.resume(bm_voice_);
        play_sound(snd::ms_gui_clickon);
        play_sound(snd::ts_all_keypress);
    } else {
        sound.resume_all();
    }
}

bool ui_gui_musicbox::in_nightmare() const {
    // Outside play the records are those of whichever slot was read last, not of the slot a save would write.
    return play_screen_of(world()) && stats().difficulty_nightmare;
}

} // namespace nilo
