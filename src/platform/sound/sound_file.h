#pragma once

#include "platform/owned.h"

#include <AL/al.h>
#include <sndfile.h>

#include <string>
#include <vector>

namespace platform {

/// Decodes a mono or stereo file into OpenAL buffers.
class sound_file {
public:
    /// Throws `rt::data_error` for a file that is missing or is no sound.
    explicit sound_file(const std::string& path);

    int frames() const { return static_cast<int>(info_.frames); }
    int rate() const { return info_.samplerate; }
    /// The next `fill` goes on from `frame`.
    void seek(int frame);
    /// Puts up to `wanted` further frames into `buffer`, going on from the start if `loop`.
    /// False when there were none left.
    bool fill(ALuint buffer, int wanted, bool loop);

private:
    SF_INFO info_{};
    owned<SNDFILE, sf_close> file_;
    std::vector<float> samples_;
};

} // namespace platform
