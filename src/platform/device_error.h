#pragma once

#include <stdexcept>

namespace platform {

/// Something the game can't run without is missing. The message is meant for the player.
class device_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
