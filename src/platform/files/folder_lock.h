#pragma once

#include <string>
#include <vector>

namespace platform {

/// Held on the user's folder while a program writes in it, so that no two copies of the game, nor a tool,
/// ever play on the same saves at once. The system lets go of it when the process ends, however it ends, and
/// no child process holds it with us.
class folder_lock {
public:
    /// Throws `device_error` while another process holds the folder, and where no lock can be had at all,
    /// such as on a folder that isn't there.
    explicit folder_lock(const std::string& folder);
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;

private:
    std::vector<int> descriptors_;
};

} // namespace platform
