/*
 * Opens an OpenAL device, real or loopback, gives it a context and makes that context current, so
 * that later OpenAL calls reach it. Both factories go through the private constructor, where a
 * failed device or context leaves `context_` null, which is what `usable` tests. The attribute
 * lists are pairs of name and value, ended by a zero.
 */
#include "platform/sound/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

/// Shuts standard error while it lives. The sound libraries fill it with complaints about a machine that has
/// no sound, which for the game is no fault.
class hush {
public:
    hush() : kept_(dup(STDERR_FILENO)) {
        if (kept_ >= 0) take_over(open("/dev/null", O_WRONLY));
    }
    hush(const hush&) = delete;
    hush& operator=(const hush&) = delete;
    ~hush() { take_over(kept_); }

private:
    // Uses up `descriptor`: standard error has its own copy after `dup2`. A negative one, from a
    // failed `dup` or `open`, changes nothing.
    static void take_over(int descriptor) {
        if (descriptor < 0) return;
        dup2(descriptor, STDERR_FILENO);
        close(descriptor);
    }

    int kept_;
};

} // namespace

sound_device sound_device::system() {
    // Headphone virtualisation would only dull the music.
    constexpr std::array<ALCint, 3> attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    // Lives until the returned device is built, so it covers the making of the context too.
    const hush quiet;
    return {alcOpenDevice(nullptr), attributes.data()};
}

sound_device sound_device::loopback() {
    constexpr std::array<ALCint, 7> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,
                                               ALC_FREQUENCY,
                                               loopback_rate,
                                               0};
    return {alcLoopbackOpenDeviceSOFT(nullptr), attributes.data()};
}

sound_device::sound_device(ALCdevice* device, const ALCint* attributes) : device_(device) {
    if (device_) context_.reset(alcCreateContext(device, attributes));
    if (context_) alcMakeContextCurrent(context_.get());
}

bool sound_device::connected() const {
    ALCint connected = ALC_FALSE;
    if (device_) alcGetIntegerv(device_.get(), ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

void sound_device::close_context(ALCcontext* context) {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

std::vector<float> sound_device::listen(int frames) {
    // Two floats a frame: 441 frames make 882 of them, 10 ms at `loopback_rate`.
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(device_.get(), mix.data(), frames);
    return mix;
}

} // namespace platform
