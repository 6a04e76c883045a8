#pragma once

#include "runtime/files/ids.h"
#include "runtime/geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace rt {

class catalogue;

/// Names one playing of a sound. Never reused.
enum class voice_id : std::uint64_t { none = 0 };

struct play_options {
    double gain = 1;
    int priority = 1;
    bool loop = false;
};

/// Full gain up to `near` pixels from the listener, falling linearly to silence at `far`.
struct falloff {
    double near = 160;
    double far = 480;
};

struct voice {
    voice_id id = voice_id::none; ///< None while the slot is free.
    sound_id sound;
    int priority = 0;
    bool loop = false;
    bool paused = false;
    double gain = 0;
    double emitter_gain = 1;      ///< Heard at `gain` times this.
    std::optional<vec2> position; ///< In the room; none for a sound that is heard everywhere.
    falloff reach;
    int frames_played = 0;
    int frames_long = 0;
    double fade_target = 0;
    int fade_frames_left = 0;
    std::uint64_t emitter = 0;
};

/// What is sounding, by the frame clock alone, so the rules get the same answers with or without a device.
/// A sound device makes its sources match `voices()` after each frame.
class mixer {
public:
    static constexpr int voice_count = 24;

    explicit mixer(const catalogue& assets) : assets_(assets) {}

    double master_gain = 1;
    vec2 listener;
    /// Told of every sound that starts.
    std::function<void(sound_id)> on_started;

    /// With every voice in use it takes the place of the oldest of the least important, and gives none if
    /// all that are playing matter more. Playing none does nothing.
    voice_id play(sound_id sound, const play_options& options = {});
    void set_gain(voice_id id, double gain, double fade_milliseconds = 0);
    void set_gain(sound_id sound, double gain, double fade_milliseconds = 0);

    /// A paused sound still counts as playing.
    bool is_playing(voice_id id) const;
    bool is_playing(sound_id sound) const;

    void stop(voice_id id);
    void stop(sound_id sound);
    void stop_all();
    void pause(voice_id id);
    void pause(sound_id sound);
    void pause_all();
    void resume(voice_id id);
    void resume(sound_id sound);
    void resume_all();

    const std::array<voice, voice_count>& voices() const { return voices_; }
    /// Lets one frame pass.
    void advance();

private:
    friend class emitter;

    voice* start(sound_id sound, const play_options& options);
    voice* slot_for(int priority);

    const catalogue& assets_;
    std::array<voice, voice_count> voices_;
    std::uint64_t last_voice_ = 0;
    std::uint64_t last_emitter_ = 0;
};

/// A place in the room that sounds come from. When it goes its loops end and its other sounds play out.
class emitter {
public:
    emitter(mixer& output, vec2 position, double gain, falloff reach = {});
    ~emitter();
    emitter(const emitter&) = delete;
    emitter& operator=(const emitter&) = delete;

    /// The voice is heard at the gain of the options times the emitter's.
    voice_id play(sound_id sound, const play_options& options = {});
    void move_to(vec2 position);
    /// Applies to the sounds that are playing too.
    void set_gain(double gain);

private:
    mixer& mixer_;
    std::uint64_t number_;
    vec2 position_;
    double gain_;
    falloff reach_;
};

} // namespace rt
