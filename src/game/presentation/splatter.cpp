/*
 * Shows a burst and plays a sound from its place. One timer, ending, runs the whole life: it
 * waits, fades a visible splatter frame by frame, lets the hidden one linger for its sound, then
 * destroys it. show_splatter replaces the wait that on_create has armed.
 */
#include "game/presentation/splatter.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int usual_frames = 30;
constexpr int frames_per_picture = 6;
constexpr int fade_frames = 18;
constexpr double fade_step = 0.056;

} // namespace

ui_gui_splatterstandard& show_splatter(rt::world& world, rt::vec2 at, int depth, rt::sprite_id burst,
                                       rt::sound_id sound) {
    auto& splatter = world.create<ui_gui_splatterstandard>(at, depth);
    splatter.sprite = burst;
    splatter.visible = static_cast<bool>(burst);
    // A burst too short for the whole fade starts it at once; a timer armed with less would never fire.
    const int before_fade = std::max(frames_per_picture * splatter.frame_count() - fade_frames, 1);
    // A burst of 10 pictures waits 6 * 10 - 18 = 42 frames; one of 2 pictures would give -6 and
    // gets 1.
    splatter.end_after(burst ? before_fade : ui_gui_splatterstandard::linger_frames);
    splatter.emit(sound);
    return splatter;
}

ui_gui_splatterstandard& play_sound_at(rt::world& world, rt::vec2 at, rt::sound_id sound) {
    return show_splatter(world, at, 0, {}, sound);
}

rt::voice_id ui_gui_splatterstandard::emit(rt::sound_id sound, int priority) {
    return aud_emitter_ ? aud_emitter_->play(sound, {.priority = priority}) : rt::voice_id::none;
}

void ui_gui_splatterstandard::on_create() {
    aud_emitter_.emplace(world().sound(), position(), data().volume.vol_se);
    end_after(usual_frames);
}

void ui_gui_splatterstandard::on_room_start() {
    if (persistent) aud_emitter_->move_to(position());
    pa_parent::on_room_start();
}

void ui_gui_splatterstandard::on_animation_end() {
    // Stops on the last picture, so that the animation doesn't start again during the fade.
    image_speed = 0;
    image_index = frame_count() - 1;
}

void ui_gui_splatterstandard::on_timer(int /*fired*/) {
    if (!visible) {
        destroy();
        return;
    }
    // From an alpha of 1, 18 steps of 0.056 reach 0, matching fade_frames. The splatter then turns
    // invisible, and the next firing destroys it.
    alpha = std::max(alpha - fade_step, 0.0);
    visible = alpha > 0;
    end_after(visible ? 1 : linger_frames);
}

} // namespace nilo
