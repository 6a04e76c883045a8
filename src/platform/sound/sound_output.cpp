#include "platform/sound/sound_output.h"

namespace platform {

sound_output::sound_output(const rt::catalogue& assets, std::string data_folder, sound_outlet source)
    : assets_(assets), data_folder_(std::move(data_folder)), outlet_(std::move(source)) {
    look_for_device();
}

void sound_output::follow(const rt::mixer& mixer) {
    if (--steps_to_look_ <= 0) look_for_device();
    if (speakers_) speakers_->follow(mixer);
}

void sound_output::look_for_device() {
    steps_to_look_ = steps_between_checks;
    if (speakers_ && outlet_.connected(*device_)) return;
    // A lost device plays nothing more, and the system's default output may already be another one.
    speakers_.reset();
    device_.reset();
    device_.emplace(outlet_.open());
    if (device_->usable())
        speakers_.emplace(assets_, data_folder_);
    else
        steps_to_look_ = steps_between_tries;
}

} // namespace platform
