#pragma once

#include "platform/sound/sound_device.h"
#include "platform/sound/speakers.h"

#include <functional>
#include <optional>

namespace platform {

/// Where a device comes from, and whether it is still there. A test hands in one that it can unplug.
struct sound_outlet {
    std::function<sound_device()> open = sound_device::system;
    std::function<bool(const sound_device&)> connected = &sound_device::connected;
};

/// The game's mixer made heard on whatever output the system has, which may go away during play, as
/// headphones do when they are pulled out, and come back. Without a device the game plays on silent and the
/// output is tried again each second; the one that opens gets new speakers, which take up every voice where
/// the mixer has got to. A machine that had no output when the game started is the same case.
class sound_output {
public:
    /// Asking after the device costs a call into the sound system, so it is done four times a second.
    static constexpr int steps_between_checks = 15;
    /// Opening one costs more, and on a machine without sound it finds none every time.
    static constexpr int steps_between_tries = 60;

    sound_output(const rt::catalogue& assets, std::string data_folder, sound_outlet source = {});

    /// Call after every step. Throws `rt::data_error` for a sound whose file is damaged.
    void follow(const rt::mixer& mixer);
    bool heard() const { return speakers_.has_value(); }
    /// Only `usable` while `heard`.
    sound_device& device() { return *device_; }

private:
    /// Drops a device that went away, and opens one where there is none.
    void look_for_device();

    const rt::catalogue& assets_;
    std::string data_folder_;
    sound_outlet outlet_;
    std::optional<sound_device> device_; ///< Outlives the speakers, whose sources are in its context.
    std::optional<speakers> speakers_;
    int steps_to_look_ = 0;
};

} // namespace platform
