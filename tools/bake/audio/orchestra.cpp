/*
 * Plays a tune's events through FluidSynth into a stereo clip, then shapes the clip into a loop.
 * The recording is lengthened up to an event's time before the event is sent, so the event sounds
 * from that moment on. Events must therefore come in order of time. Each performance has a
 * synthesiser of its own; a lock shared by all of them guards only the making of one.
 */
#include "bake/audio/orchestra.h"

#include "bake/error.h"

#include <fluidsynth.h>

#include <memory>
#include <mutex>

namespace bake {

namespace {

constexpr int stereo = 2;
constexpr double music_decibels = -18.5;
/// Long enough for the last notes and the hall to die away.
constexpr double tail_seconds = 6;

constexpr double hall_size = 0.65;
constexpr double hall_damping = 0.35;
constexpr double hall_width = 0.9;
constexpr double hall_level = 0.7;

class orchestra {
public:
    orchestra() {
        // The settings are filled in first, because the synthesiser is built from them.
        fluid_settings_t* const settings = settings_.get();
        fluid_settings_setnum(settings, "synth.sample-rate", sample_rate);
        // Unpacking the whole bank takes longer than playing a tune on a few of its instruments.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setnum(settings, "synth.reverb.room-size", hall_size);
        fluid_settings_setnum(settings, "synth.reverb.damp", hall_damping);
        fluid_settings_setnum(settings, "synth.reverb.width", hall_width);
        fluid_settings_setnum(settings, "synth.reverb.level", hall_level);

        // FluidSynth fills its shared tables, unguarded, when the first synthesiser is made.
        static std::mutex making;
        // Held until the constructor ends, so the bank is also loaded by one thread at a time.
        const std::lock_guard lock(making);
        synth_.reset(new_fluid_synth(settings));
        if (!synth_ || fluid_synth_sfload(synth_.get(), NILO_SOUND_BANK, 1) == FLUID_FAILED)
            throw error("can't load the sound bank " NILO_SOUND_BANK);
    }

    void send(const midi_event& event) {
        fluid_synth_t* const synth = synth_.get();
        const auto& [time, command, channel, first, second] = event;
        switch (command) {
        case midi_command::note_off: fluid_synth_noteoff(synth, channel, first); break;
        case midi_command::note_on: fluid_synth_noteon(synth, channel, first, second); break;
        case midi_command::key_pressure: fluid_synth_key_pressure(synth, channel, first, second); break;
        case midi_command::controller: fluid_synth_cc(synth, channel, first, second); break;
        case midi_command::program: fluid_synth_program_change(synth, channel, first); break;
        case midi_command::channel_pressure: fluid_synth_channel_pressure(synth, channel, first); break;
        // The data bytes are the low and the high seven bits: 0 and 64 give 64 << 7 | 0 = 8192,
        // the wheel at rest.
        case midi_command::pitch_bend: fluid_synth_pitch_bend(synth, channel, second << 7 | first); break;
        }
    }

    /// Lengthens the recording to `time` with what is sounding.
    void record_until(double time, clip& recording) {
        const std::size_t from = recording.frames();
        const std::size_t to = frames_in(time);
        // Events at the same moment, such as the notes of a chord, need no new frames between
        // them.
        if (to <= from) return;
        recording.samples.resize(to * stereo);
        float* const out = &recording.samples[from * stereo];
        // Both channels go into one buffer, left from sample 0 and right from sample 1 in steps of
        // two, which interleaves them.
        fluid_synth_write_float(synth_.get(), static_cast<int>(to - from), out, 0, stereo, out, 1, stereo);
    }

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                             delete_fluid_settings};
    // Declared after settings_ so that it is destroyed first; a FluidSynth synthesiser must not
    // outlive its settings.
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
};

} // namespace

clip perform(const midi_tune& tune) {
    const std::size_t length = frames_in(tune.seconds);
    // A tune shorter than a sixteenth is rounded down to nothing, and is refused here before the
    // bank is loaded.
    if (length == 0) throw error("it has no bars");

    orchestra players;
    clip recording{.channels = stereo};
    for (const midi_event& event : tune.events) {
        players.record_until(event.time, recording);
        players.send(event);
    }
    // A tune of 30 seconds is recorded to 36, while fold and normalise are given the length of the
    // 30.
    players.record_until(tune.seconds + tail_seconds, recording);
    recording.remove_offset();
    recording.fold(length);
    recording.normalise(music_decibels, length);
    return recording;
}

} // namespace bake
