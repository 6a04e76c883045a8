#pragma once

#include "game/families/pa_parent.h"

#include <optional>

namespace nilo {

/// A burst that plays once, holds its last frame and fades; and the place that its sound comes from.
/// Hidden, it is only that place.
class ui_gui_splatterstandard final : public pa_parent {
public:
    static constexpr rt::kind class_kind{"ui_gui_splatterstandard", &pa_parent::class_kind};
    /// How long a hidden splatter stays, for its sound to play out.
    static constexpr int linger_frames = 60;

    /// A visible splatter then starts to fade; a hidden one goes.
    void end_after(int frames) { timers.arm(ending, frames); }
    rt::voice_id emit(rt::sound_id sound, int priority = 1);

private:
    enum slot { ending = 0 };

    void on_create() override;
    void on_room_start() override;
    void on_animation_end() override;
    void on_timer(int fired) override;
    void on_clean_up() override { aud_emitter_.reset(); }

    std::optional<rt::emitter> aud_emitter_;
};

/// A burst that has faded when its animation is over, with a sound. Without a sprite there is only the sound.
ui_gui_splatterstandard& show_splatter(rt::world& world, rt::vec2 at, int depth, rt::sprite_id burst,
                                       rt::sound_id sound = {});

/// An effect that grows quieter with its distance from the player.
ui_gui_splatterstandard& play_sound_at(rt::world& world, rt::vec2 at, rt::sound_id sound);

} // namespace nilo
