#pragma once

#include "platform/owned.h"

#include <AL/alc.h>

#include <vector>

namespace platform {

/// An OpenAL device and its context, which is current while this lives.
class sound_device {
public:
    static constexpr int loopback_rate = 44100;

    /// No device: not `usable`.
    sound_device() = default;
    /// The system's output. Not `usable` on a machine that has none.
    static sound_device system();
    /// Plays to nobody: its time passes only as `listen` is called.
    static sound_device loopback();

    sound_device(sound_device&&) = default;
    /// Taking on another device would close this one's before its context.
    sound_device& operator=(sound_device&&) = delete;
    ~sound_device() = default;

    bool usable() const { return context_ != nullptr; }
    /// False once the device has gone away, as headphones do when they are pulled out.
    bool connected() const;
    /// The next `frames` of a loopback device's mix, left and right by turns.
    std::vector<float> listen(int frames);

private:
    static void close_context(ALCcontext* context);
    sound_device(ALCdevice* device, const ALCint* attributes);

    owned<ALCdevice, alcCloseDevice> device_;
    owned<ALCcontext, close_context> context_;
};

} // namespace platform
