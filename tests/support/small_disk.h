#pragma once

#include "support/scratch_folder.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

/// A small memory disk that can be filled to the brim or made read-only, mounted where only this process
/// sees it. Mounting needs root, or user namespaces; `why_not` says what failed without them.
class small_disk {
public:
    small_disk() : why_not_(mount()) {}
    small_disk(const small_disk&) = delete;
    small_disk& operator=(const small_disk&) = delete;
    ~small_disk() {
        if (mounted_) ::umount2(mount_point(), MNT_DETACH);
    }

    const std::string& why_not() const { return why_not_; }
    std::string path() const { return folder_.path().string(); }

    /// Writes a file that takes every free byte.
    void fill() {
        std::ofstream filler(folder_.path() / filler_name, std::ios::binary);
        const std::vector<char> block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    }
    void empty() { std::filesystem::remove(folder_.path() / filler_name); }
    /// Fills the disk but for about so many bytes.
    void leave_free(std::uintmax_t bytes) {
        fill();
        const std::filesystem::path filler = folder_.path() / filler_name;
        std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - bytes);
    }

    void set_read_only(bool read_only) {
        if (::mount(nullptr, mount_point(), nullptr, MS_REMOUNT | (read_only ? MS_RDONLY : 0), size) != 0)
            throw std::runtime_error(std::string("cannot remount: ") + std::strerror(errno));
    }

    static constexpr const char* filler_name = "filler";

private:
    static constexpr const char* size = "size=4m";

    const char* mount_point() const { return folder_.path().c_str(); }
    /// Empty once mounted, else what failed.
    std::string mount() {
        const auto failed = [](const char* what) { return std::string(what) + ": " + std::strerror(errno); };
        if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return failed("cannot have mounts of our own");
        // Nothing mounted from here on reaches the rest of the machine.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return failed("cannot keep our mounts to ourselves");
        if (::mount("nilo_test", mount_point(), "tmpfs", 0, size) != 0)
            return failed("cannot mount a memory disk");
        mounted_ = true;
        return {};
    }

    scratch_folder folder_;
    bool mounted_ = false;
    std::string why_not_; // Last, for it mounts the folder.
};
