#include "platform/folder_lock.h"

#include "platform/device_error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

folder_lock::folder_lock(const std::string& folder) {
    // The lock is on the folder itself, so that taking it writes nothing, even on a full or read-only disk.
    // It belongs to this open folder alone: no child process inherits it, and no other opening shares it.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) return;
    int locked = 0;
    do {
        locked = ::flock(descriptor_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;

    const bool held_elsewhere = errno == EWOULDBLOCK;
    ::close(std::exchange(descriptor_, -1));
    if (held_elsewhere)
        throw device_error(
            "The game is already running. Only one copy at a time can play with the saves in " + folder +
            ".");
}

folder_lock::~folder_lock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace platform
