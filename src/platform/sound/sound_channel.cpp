#include "platform/sound/sound_channel.h"

#include "runtime/frame_rate.h"
#include "runtime/numbers.h"

#include <AL/alext.h>

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

/// How far to one side a sound at the edge of hearing seems to be.
constexpr double widest_bearing = 25;
/// Spreads the decoding of a new track over several frames.
constexpr int most_buffers_per_frame = 2;

ALint query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// The frame of a sound `frames` long at `rate` that the mixer has got to: a loop comes round again, and
/// anything else stops short of its end.
int frame_reached(const rt::voice& wanted, int frames, int rate) {
    const std::int64_t reached = std::int64_t{wanted.frames_played} * rate / rt::frames_per_second;
    return static_cast<int>(wanted.loop ? reached % frames : std::min<std::int64_t>(reached, frames - 1));
}

ALint buffer_property(ALuint buffer, ALenum property) {
    ALint value = 0;
    alGetBufferi(buffer, property, &value);
    return value;
}

/// The frame of `buffer` that the mixer has got to.
int frame_reached(const rt::voice& wanted, ALuint buffer) {
    const int bytes_per_frame = buffer_property(buffer, AL_CHANNELS) * buffer_property(buffer, AL_BITS) / 8;
    const int frames = buffer_property(buffer, AL_SIZE) / std::max(1, bytes_per_frame);
    return frame_reached(wanted, std::max(1, frames), buffer_property(buffer, AL_FREQUENCY));
}

} // namespace

sound_channel::sound_channel() {
    alGenSources(1, &source_);
    alGenBuffers(stream_buffers, buffers_.data());
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
}

sound_channel::~sound_channel() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(stream_buffers, buffers_.data());
}

void sound_channel::load(const rt::voice& wanted, ALuint buffer) {
    reset(wanted.id);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, wanted.loop);
    if (wanted.frames_played > 0) alSourcei(source_, AL_SAMPLE_OFFSET, frame_reached(wanted, buffer));
}

void sound_channel::stream(const rt::voice& wanted, const std::string& path) {
    reset(wanted.id);
    stream_.emplace(path);
    if (wanted.frames_played > 0) stream_->seek(frame_reached(wanted, stream_->frames(), stream_->rate()));
}

void sound_channel::follow(const rt::voice& wanted, rt::vec2 listener) {
    running_out_ = !wanted.loop && !wanted.paused && wanted.frames_played + 1 >= wanted.frames_long;
    alSourcef(source_, AL_GAIN, static_cast<float>(std::max(0.0, wanted.gain * wanted.emitter_gain)));
    place(wanted, listener);

    const ALint state = query(source_, AL_SOURCE_STATE);
    if (wanted.paused) {
        if (state == AL_PLAYING) alSourcePause(source_);
        return;
    }
    // A stream that stopped with more to come was starved by a stall.
    const bool fed = stream_ && feed(wanted.loop);
    if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && fed)) alSourcePlay(source_);
}

void sound_channel::finish() {
    if (running_out_)
        voice_ = rt::voice_id::none;
    else
        reset(rt::voice_id::none);
}

void sound_channel::reset(rt::voice_id voice) {
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    stream_.reset();
    buffers_used_ = 0;
    voice_ = voice;
}

void sound_channel::place(const rt::voice& wanted, rt::vec2 listener) const {
    // At its true distance but swung toward the front: a sound just beside the dreamer isn't in one ear only.
    const rt::vec2 offset = wanted.position.value_or(listener) - listener;
    const double bearing = widest_bearing * std::clamp(offset.x / std::max(1.0, wanted.reach.far), -1.0, 1.0);
    const rt::vec2 spot = rt::polar(rt::distance({}, offset), 90 - bearing);
    alSource3f(source_, AL_POSITION, static_cast<float>(spot.x), 0, static_cast<float>(spot.y));
    alSourcef(source_, AL_REFERENCE_DISTANCE, static_cast<float>(wanted.reach.near));
    alSourcef(source_, AL_MAX_DISTANCE, static_cast<float>(wanted.reach.far));
    alSourcei(source_, AL_SOURCE_SPATIALIZE_SOFT, wanted.position ? AL_TRUE : AL_AUTO_SOFT);
}

bool sound_channel::feed(bool loop) {
    if (buffers_used_ > 0 && query(source_, AL_SOURCE_STATE) == AL_STOPPED) {
        // Playing a stopped source would repeat its whole queue.
        alSourcei(source_, AL_BUFFER, 0);
        buffers_used_ = 0;
    }
    int queued = 0;
    for (; queued < most_buffers_per_frame; ++queued) {
        ALuint buffer = 0;
        if (buffers_used_ < stream_buffers)
            buffer = buffers_[buffers_used_++];
        else if (query(source_, AL_BUFFERS_PROCESSED) > 0)
            alSourceUnqueueBuffers(source_, 1, &buffer);
        if (buffer == 0 || !stream_->fill(buffer, frames_per_buffer, loop)) break;
        alSourceQueueBuffers(source_, 1, &buffer);
    }
    return queued > 0;
}

} // namespace platform
