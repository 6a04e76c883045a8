#include "platform/files/folder_lock.h"

#include "platform/device_error.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

constexpr const char* lock_file_name = "nilo.lock";
constexpr mode_t lock_file_mode = 0600;

/// The descriptors of every lock that this process holds.
struct held_locks {
    std::mutex guard;
    std::vector<int> descriptors;
};

held_locks& held() {
    static held_locks locks;
    return locks;
}

/// A lock belongs to the open file, which a child made by fork shares, and so would go on holding after we
/// end: the one in which SDL shows a message box, say. The child lets go of its copies first thing, which
/// leaves ours held. No list is changed while a fork is under way.
void prepare_fork() {
    held().guard.lock();
}
void after_fork_in_parent() {
    held().guard.unlock();
}
void after_fork_in_child() {
    for (const int descriptor : held().descriptors) ::close(descriptor);
    held().guard.unlock();
}

/// True if it got the lock; else `errno` says why not.
bool take(int descriptor) {
    int locked = 0;
    do {
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked == 0;
}

} // namespace

folder_lock::folder_lock(const std::string& folder) {
    static const int forks_watched = pthread_atfork(prepare_fork, after_fork_in_parent, after_fork_in_child);
    (void)forks_watched;
    const std::scoped_lock guard(held().guard);

    // Two locks, each taken where it can be: one on a file in the folder, which needs no right to read the
    // folder, and one on the folder itself, which needs no file made on a full or read-only disk. Another
    // holder of either keeps us out.
    // Whatever stands in the file's place is opened without waiting: a pipe there would wait for a writer.
    const std::string file = folder + "/" + lock_file_name;
    const int opened[] = {
        ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, lock_file_mode),
        ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC),
    };
    int why_not = opened[0] < 0 ? errno : 0;
    bool held_elsewhere = false;
    for (const int descriptor : opened) {
        if (descriptor < 0) continue;
        // Once kept out, we take nothing more, not even for a moment: a copy started with us could meet that
        // and stop too, and then neither would play.
        if (!held_elsewhere && take(descriptor)) {
            descriptors_.push_back(descriptor);
            continue;
        }
        if (!held_elsewhere) {
            held_elsewhere = errno == EWOULDBLOCK;
            if (why_not == 0) why_not = errno;
        }
        ::close(descriptor);
    }
    if (held_elsewhere || descriptors_.empty()) {
        for (const int descriptor : descriptors_) ::close(descriptor);
        if (held_elsewhere)
            throw device_error(
                "The game is already running. Only one copy at a time can play with the saves in " + folder +
                ".");
        throw device_error(
            "The saves in " + folder + " can't be locked (" + std::strerror(why_not) +
            "), and without the lock a second copy of the game could play with them at the same "
            "time.");
    }
    held().descriptors.insert(held().descriptors.end(), descriptors_.begin(), descriptors_.end());
}

folder_lock::~folder_lock() {
    const std::scoped_lock guard(held().guard);
    std::vector<int>& all = held().descriptors;
    for (const int descriptor : descriptors_) {
        all.erase(std::ranges::find(all, descriptor));
        ::close(descriptor);
    }
}

} // namespace platform
