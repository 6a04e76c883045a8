#pragma once

#include "platform/sound/sound_file.h"
#include "runtime/sound.h"

#include <array>
#include <optional>

namespace platform {

/// One OpenAL source, which sounds whatever is in one of the mixer's voice slots.
class sound_channel {
public:
    sound_channel();
    sound_channel(const sound_channel&) = delete;
    sound_channel& operator=(const sound_channel&) = delete;
    ~sound_channel();

    rt::voice_id voice() const { return voice_; }
    /// Readies a sound that is whole in `buffer`; `follow` starts it where the mixer has got to, which is its
    /// start unless the voice was already playing before these speakers were made.
    void load(const rt::voice& wanted, ALuint buffer);
    /// Likewise for one that is decoded as it plays.
    void stream(const rt::voice& wanted, const std::string& path);
    /// Takes on the voice's gain, place and pause, and keeps a stream fed.
    void follow(const rt::voice& wanted, rt::vec2 listener);
    /// The voice is over: cuts it off, unless it simply ran out, when the device may still be a little
    /// behind.
    void finish();

private:
    /// About three quarters of a second in all, which outlasts any ordinary hitch.
    static constexpr int stream_buffers = 8;
    static constexpr int frames_per_buffer = 4096;

    void reset(rt::voice_id voice);
    void place(const rt::voice& wanted, rt::vec2 listener) const;
    /// True if more was queued.
    bool feed(bool loop);

    ALuint source_ = 0;
    std::array<ALuint, stream_buffers> buffers_{};
    int buffers_used_ = 0;
    std::optional<sound_file> stream_;
    rt::voice_id voice_ = rt::voice_id::none;
    bool running_out_ = false;
};

} // namespace platform
