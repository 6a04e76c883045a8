#pragma once

#include "game/actor.h"

namespace nilo {

/// The one music player. It lives through every room and reboot, so it also keeps two clocks: the animation
/// frame that many drawings share, and the one that deepens a nightmare.
class ui_gui_musicbox final : public actor {
public:
    static constexpr rt::kind class_kind{"ui_gui_musicbox"};

    rt::sound_id current_bm; ///< The wanted track; none for silence.
    bool invincible = false; ///< Star power's track plays in its place.

    /// For a reboot, which has stopped every sound.
    void reset_music();

private:
    enum slot { nightmare_clock = 0 };

    void on_create() override;
    void on_room_start() override;
    void on_timer(int fired) override;
    void on_step() override;

    void switch_track(rt::sound_id wanted);
    void follow_volume();
    void start_track();
    void set_fade(double gain);
    void set_menu_audio(bool in_menu);
    bool in_nightmare() const;

    rt::sound_id bm_snd_; ///< The track that is loaded.
    /// Its playing. The box holds to its own voice, so that another copy of the same track, such as a
    /// trailer's, is left alone.
    rt::voice_id bm_voice_ = rt::voice_id::none;
    double vol_fade_ = 0;
    bool menu_audio_ = false;
};

/// The box; the first call makes it.
ui_gui_musicbox& music_box(rt::world& world);

/// Fades over to a track, or with none to silence.
inline void play_music(rt::world& world, rt::sound_id track) {
    music_box(world).current_bm = track;
}

/// The shared animation frame.
inline double music_box_frame(rt::world& world) {
    return music_box(world).image_index;
}

} // namespace nilo
