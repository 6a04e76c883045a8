#pragma once

#include "platform/sound/sound_channel.h"

#include <map>
#include <string>

namespace platform {

/// Makes the game's mixer heard on the current `sound_device`, which must be usable and outlive this.
/// Music is streamed; any other sound is decoded when it is first played, and kept.
class speakers {
public:
    speakers(const rt::catalogue& assets, std::string data_folder);

    /// Call after every step. Throws `rt::data_error` for a sound whose file is damaged.
    void follow(const rt::mixer& mixer);

private:
    struct sample {
        explicit sample(const std::string& path);
        sample(const sample&) = delete;
        sample& operator=(const sample&) = delete;
        ~sample() { alDeleteBuffers(1, &buffer); }

        ALuint buffer = 0;
    };

    void start(sound_channel& channel, const rt::voice& voice);

    const rt::catalogue& assets_;
    std::string data_folder_;
    std::map<rt::sound_id, sample> samples_; ///< Outlives the channels that play from it.
    std::array<sound_channel, rt::mixer::voice_count> channels_;
};

} // namespace platform
