/*
 * Brings the channels into line with the mixer's voices, slot by slot, at each `follow`: a channel
 * whose voice is gone is finished, one whose voice is new is started, and a channel with a voice
 * then takes on its present state.
 */
#include "platform/sound/speakers.h"

#include "runtime/files/assets.h"

#include <algorithm>

namespace platform {

speakers::sample::sample(const std::string& path) {
    // Opened before the buffer is made, so a file that throws leaves no buffer behind.
    sound_file file(path);
    alGenBuffers(1, &buffer);
    file.fill(buffer, file.frames(), false);
}

speakers::speakers(const rt::catalogue& assets, std::string data_folder)
    : assets_(assets), data_folder_(std::move(data_folder)) {
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

void speakers::follow(const rt::mixer& mixer) {
    alListenerf(AL_GAIN, static_cast<float>(std::max(0.0, mixer.master_gain)));
    for (std::size_t slot = 0; slot < channels_.size(); ++slot) {
        const rt::voice& voice = mixer.voices()[slot];
        sound_channel& channel = channels_[slot];
        if (voice.id == rt::voice_id::none) {
            if (channel.voice() != rt::voice_id::none) channel.finish();
            continue;
        }
        // A slot can pass from one voice to another between two calls, so the ids are compared,
        // not just whether the slot is busy.
        if (channel.voice() != voice.id) start(channel, voice);
        channel.follow(voice, mixer.listener);
    }
}

void speakers::start(sound_channel& channel, const rt::voice& voice) {
    const rt::sound_asset& sound = *assets_.find(voice.sound);
    const std::string path = data_folder_ + "/" + sound.file;
    // For anything but music, `try_emplace` decodes the file only if the sound isn't in the map
    // yet.
    if (sound.category == rt::sound_category::music)
        channel.stream(voice, path);
    else
        channel.load(voice, samples_.try_emplace(voice.sound, path).first->second.buffer);
}

} // namespace platform
