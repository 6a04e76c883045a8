#pragma once

#include <string>

namespace platform {

/// Held on the user's folder while the game runs, so that a second copy of the game never plays on the same
/// saves. The system lets go of it when the process ends, however it ends.
class folder_lock {
public:
    /// Throws `device_error` while another process holds the folder. A folder that can't be locked at all,
    /// such as one that isn't there, is played in without the lock: its saves report their own failures.
    explicit folder_lock(const std::string& folder);
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace platform
