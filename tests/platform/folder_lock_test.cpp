/*
 * Checks that a lock on a folder shuts out a second holder and ends with its owner. The helper
 * takes the lock and drops it again on return, so asking doesn't keep the folder. One test lets go
 * within the process, the other kills a forked child that holds the lock.
 */
#include "platform/device_error.h"
#include "platform/folder_lock.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

namespace platform {
namespace {

using ::testing::HasSubstr;

/// Whether a lock on the folder can be taken now.
bool free_to_lock(const std::string& folder) {
    try {
        const folder_lock taken(folder);
        return true;
    } catch (const device_error& held) {
        EXPECT_THAT(held.what(), HasSubstr("already running"));
        return false;
    }
}

TEST(folder_lock, keeps_a_second_holder_out_until_the_first_lets_go) {
    const scratch_folder folder;
    const std::string path = folder.path().string();
    std::optional<folder_lock> first(std::in_place, path);
    EXPECT_FALSE(free_to_lock(path));
    first.reset();
    EXPECT_TRUE(free_to_lock(path));
    EXPECT_TRUE(free_to_lock(path + "/not_made"));
}

TEST(folder_lock, is_let_go_when_its_process_is_killed) {
    const scratch_folder folder;
    const std::string path = folder.path().string();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const folder_lock held(path);
        ::write(ready[1], "!", 1);
        ::pause();
        ::_exit(0);
    }
    char signal = 0;
    // Blocks until the child has its lock, so the check below can't run too early.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_FALSE(free_to_lock(path));

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // SIGKILL runs no destructors, and `waitpid` returns once the child is gone, so the system
    // itself must have released the lock.
    EXPECT_TRUE(free_to_lock(path));
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
} // namespace platform
