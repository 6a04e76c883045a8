#include "platform/device_error.h"
#include "platform/files/folder_lock.h"
#include "platform/window/children.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

namespace platform {
namespace {

using ::testing::HasSubstr;

/// What a try to lock the folder now meets: "free", or the message that keeps it out.
std::string try_to_lock(const std::string& folder) {
    try {
        const folder_lock taken(folder);
        return "free";
    } catch (const device_error& refused) {
        return refused.what();
    }
}

/// Whether a lock on the folder can be taken now.
bool free_to_lock(const std::string& folder) {
    const std::string met = try_to_lock(folder);
    if (met == "free") return true;
    EXPECT_THAT(met, HasSubstr("already running"));
    return false;
}

/// Runs `job` in a child process that reads and writes by the modes of files and folders alone, as a player
/// does, even if the tests run as root; returns what it returned.
std::string as_a_player(const std::function<std::string()>& job) {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
        const std::string result =
            ::syscall(SYS_capset, &header, none) == 0 ? job() : "the capabilities could not be dropped";
        ::write(ends[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string result;
    char bytes[256];
    for (ssize_t count = 0; (count = ::read(ends[0], bytes, sizeof bytes)) > 0;) result.append(bytes, count);
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return result;
}

/// Waits a while for a child to end, which it is made to at last; false if it had to be.
bool ends_by_itself(pid_t child) {
    constexpr auto patience = std::chrono::seconds(10);
    for (const auto until = std::chrono::steady_clock::now() + patience;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(10)))
        if (::waitpid(child, nullptr, WNOHANG) == child) return true;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

TEST(folder_lock, keeps_a_second_holder_out_until_the_first_lets_go) {
    const scratch_folder folder;
    const std::string path = folder.path().string();
    std::optional<folder_lock> first(std::in_place, path);
    EXPECT_FALSE(free_to_lock(path));
    first.reset();
    EXPECT_TRUE(free_to_lock(path));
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
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_FALSE(free_to_lock(path));

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(free_to_lock(path));
    ::close(ready[0]);
    ::close(ready[1]);
}

// A game killed while a message box is up, which SDL shows from a child made by fork: the box goes with it,
// and a new start is free to play.
TEST(folder_lock, is_neither_kept_by_a_forked_child_nor_outlived_by_it) {
    const scratch_folder folder;
    const std::string path = folder.path().string();
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0); // So that the orphaned child is ours to wait for.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t game = ::fork();
    if (game == 0) {
        end_children_with_us();
        const folder_lock held(path);
        if (::fork() == 0) {
            // The box says it is there only once its own start is behind it, since that start is where it
            // lets go of the lock.
            const pid_t box = ::getpid();
            ::write(ready[1], &box, sizeof box);
            ::pause();
            ::_exit(0);
        }
        ::pause();
        ::_exit(0);
    }
    pid_t box = 0;
    ASSERT_EQ(::read(ready[0], &box, sizeof box), static_cast<ssize_t>(sizeof box));
    EXPECT_FALSE(free_to_lock(path));

    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    EXPECT_TRUE(free_to_lock(path));
    EXPECT_TRUE(ends_by_itself(box));
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

// Where a lock can be had at all, a second holder is kept out; where none can, nobody plays there.
TEST(folder_lock, needs_no_right_to_read_the_folder_and_fails_safe_without_any) {
    struct kind {
        const char* name;
        mode_t mode;
        const char* second_meets;
    };
    const kind kinds[] = {
        {"write only", 0333, "already running"},
        {"read only", 0555, "already running"},
        {"neither", 0111, "can't be locked (Permission denied)"},
        {"missing", 0, "can't be locked (No such file or directory)"},
    };
    for (const kind& each : kinds) {
        SCOPED_TRACE(each.name);
        const scratch_folder folder;
        const std::string path = (folder.path() / "nilo").string();
        if (each.mode != 0) {
            ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
            ASSERT_EQ(::chmod(path.c_str(), each.mode), 0);
        }
        EXPECT_THAT(as_a_player([&] {
                        try {
                            const folder_lock first(path);
                            return try_to_lock(path);
                        } catch (const device_error& refused) {
                            return std::string(refused.what());
                        }
                    }),
                    HasSubstr(each.second_meets));
        ::chmod(path.c_str(), 0700);
    }
}

// A pipe where the lock's file belongs, which nothing ever writes to, must not hold the start up for good.
TEST(folder_lock, is_taken_at_once_whatever_stands_where_its_file_belongs) {
    const scratch_folder folder;
    const std::string path = folder.path().string();
    ASSERT_EQ(::mkfifo((folder.path() / "nilo.lock").c_str(), 0600), 0);
    const pid_t starter = ::fork();
    if (starter == 0) {
        const folder_lock first(path);
        ::_exit(0);
    }
    ASSERT_TRUE(ends_by_itself(starter));
    const folder_lock first(path);
    EXPECT_FALSE(free_to_lock(path));
}

// Two copies started at once: the one that finds the first lock taken must not take the second even for a
// moment, or the first could meet it there and both would stop, neither of them playing.
TEST(folder_lock, a_copy_kept_out_by_one_lock_never_takes_the_other) {
    const scratch_folder folder;
    const std::string path = folder.path().string();
    const int file_holder =
        ::open((folder.path() / "nilo.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(file_holder, LOCK_EX | LOCK_NB), 0);
    const int watcher = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(watcher, 0);

    std::atomic<bool> done = false;
    std::thread second([&] {
        constexpr int tries = 2000;
        for (int each = 0; each < tries; ++each) static_cast<void>(try_to_lock(path));
        done = true;
    });
    int met_the_folder_taken = 0;
    while (!done) {
        if (::flock(watcher, LOCK_EX | LOCK_NB) == 0)
            ::flock(watcher, LOCK_UN);
        else if (errno == EWOULDBLOCK)
            ++met_the_folder_taken;
    }
    second.join();
    EXPECT_EQ(met_the_folder_taken, 0);
    ::close(watcher);
    ::close(file_holder);
}

} // namespace
} // namespace platform
