/*
 * Reads sound through libsndfile as floats and copies it into OpenAL buffers, with `samples_` as
 * scratch space and the file's read position carried from one `fill` to the next.
 */
#include "platform/sound/sound_file.h"

#include "runtime/files/data_files.h"

#include <AL/alext.h>

namespace platform {

sound_file::sound_file(const std::string& path) : file_(sf_open(path.c_str(), SFM_READ, &info_)) {
    // An hour at 44100 Hz is 158,760,000 frames, which still fits the `int` that `frames` returns.
    constexpr sf_count_t longest_seconds = 3600;
    if (!file_ || info_.channels > 2 || info_.frames <= 0 ||
        info_.frames > longest_seconds * info_.samplerate)
        throw rt::data_error("The game's data is damaged: " + path + " can't be played.");
}

void sound_file::seek(int frame) {
    sf_seek(file_.get(), frame, SEEK_SET);
}

bool sound_file::fill(ALuint buffer, int wanted, bool loop) {
    samples_.resize(static_cast<std::size_t>(wanted) * info_.channels);
    sf_count_t filled = sf_readf_float(file_.get(), samples_.data(), wanted);
    // With 1000 frames left and 4096 wanted, this goes back to the start for the other 3096, and
    // round again if the whole file is shorter than that.
    while (loop && filled < wanted) {
        sf_seek(file_.get(), 0, SEEK_SET);
        const sf_count_t more =
            sf_readf_float(file_.get(), samples_.data() + filled * info_.channels, wanted - filled);
        // A rewind that yields nothing would otherwise repeat for ever.
        if (more == 0) break;
        filled += more;
    }
    if (filled == 0) return false;
    alBufferData(buffer, info_.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples_.data(), static_cast<ALsizei>(filled * info_.channels * sizeof(float)),
                 info_.samplerate);
    return true;
}

} // namespace platform
