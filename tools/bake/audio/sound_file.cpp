/*
 * Encodes a clip into the bytes of a sound file, and measures such bytes, without touching the
 * disk. memory_file gives libsndfile callbacks that work on a string and a position in it. An open
 * handle keeps calling back into the memory_file until it is closed, so the memory_file and its
 * string must both outlive the handle.
 */
#include "bake/audio/sound_file.h"

#include "bake/error.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace bake {

namespace {

constexpr double vorbis_quality = 0.5;
/// The Vorbis encoder keeps a whole write on the stack.
constexpr std::size_t samples_per_write = 8192;

/// Lets libsndfile use a string as its file.
class memory_file {
public:
    using handle = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

    explicit memory_file(std::string& bytes) : bytes_(bytes) {}

    handle open(int mode, SF_INFO& info) {
        SF_VIRTUAL_IO calls{.get_filelen = size, .seek = seek, .read = read, .write = write, .tell = tell};
        handle file(sf_open_virtual(&calls, mode, &info, this), sf_close);
        // There is no handle to ask, and with null sf_strerror tells why the last open failed.
        if (!file) throw error(sf_strerror(nullptr));
        return file;
    }

private:
    static memory_file& of(void* self) { return *static_cast<memory_file*>(self); }
    static sf_count_t size(void* self) { return std::ssize(of(self).bytes_); }
    static sf_count_t tell(void* self) { return static_cast<sf_count_t>(of(self).place_); }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_CUR ? tell(self) : whence == SEEK_END ? size(self) : 0;
        // Clamping keeps place_ within the string, as copy and replace throw for a start past the
        // end. With 100 bytes, -10 from SEEK_END gives 90.
        of(self).place_ = static_cast<std::size_t>(std::clamp<sf_count_t>(base + offset, 0, size(self)));
        return tell(self);
    }

    static sf_count_t read(void* out, sf_count_t count, void* self) {
        const std::size_t copied =
            of(self).bytes_.copy(static_cast<char*>(out), static_cast<std::size_t>(count), of(self).place_);
        of(self).place_ += copied;
        return static_cast<sf_count_t>(copied);
    }

    static sf_count_t write(const void* in, sf_count_t count, void* self) {
        const std::string_view bytes(static_cast<const char*>(in), static_cast<std::size_t>(count));
        // Overwrites what is there and grows the string beyond its end: 4 bytes written at place 4
        // of 6 replace two and add two. After a seek back, a header can thus be rewritten in
        // place.
        of(self).bytes_.replace(of(self).place_, bytes.size(), bytes);
        of(self).place_ += bytes.size();
        return count;
    }

    std::string& bytes_;
    std::size_t place_ = 0;
};

} // namespace

std::string encode_sound(const clip& sound, sound_format format) {
    const bool ogg = format == sound_format::ogg;
    SF_INFO info{.samplerate = sample_rate,
                 .channels = sound.channels,
                 .format = ogg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    std::string bytes;
    memory_file memory(bytes);
    memory_file::handle file = memory.open(SFM_WRITE, info);
    // The quality has to be set before the first samples are written.
    if (double quality = vorbis_quality; ogg)
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    for (std::size_t done = 0; done < sound.samples.size(); done += samples_per_write) {
        // Counts samples, not frames, and has to make whole frames: 8192 samples are 4096 stereo
        // frames.
        const auto count = static_cast<sf_count_t>(std::min(samples_per_write, sound.samples.size() - done));
        if (sf_write_float(file.get(), &sound.samples[done], count) != count)
            throw error(sf_strerror(file.get()));
    }
    file.reset(); // Closing writes the last page and the header.
    return bytes;
}

double encoded_seconds(std::string bytes) {
    // Zeroed because libsndfile expects an empty format when it opens a file for reading.
    SF_INFO info{};
    memory_file(bytes).open(SFM_READ, info);
    return static_cast<double>(info.frames) / info.samplerate;
}

} // namespace bake
