#include "runtime/files/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace rt::disk {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largest_file = 16 << 20;
constexpr int most_kept_aside = 10000;

/// Only ever a file that this call makes: never one that is there already, nor what a link there points to.
/// A file it made but could not fill is removed again.
bool write_new(const fs::path& file, std::string_view bytes) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    constexpr mode_t readable_by_all = 0666; // Less the user's mask, as for any file the user makes.
    const int descriptor = ::open(file.c_str(), flags, readable_by_all);
    if (descriptor < 0) return false;
    bool written = true;
    for (std::string_view left = bytes; written && !left.empty();) {
        const ssize_t size = ::write(descriptor, left.data(), left.size());
        if (size < 0 && errno == EINTR) continue;
        written = size > 0;
        if (written) left.remove_prefix(static_cast<std::size_t>(size));
    }
    written = ::fsync(descriptor) == 0 && written;
    written = ::close(descriptor) == 0 && written;
    if (!written) {
        const int failure = errno;
        ::unlink(file.c_str());
        errno = failure;
    }
    return written;
}

/// A draft left by a write that was cut short, or a link that someone put in its place, is removed (the link
/// itself, never what it points to) to make way for a new one.
bool write_draft(const fs::path& draft, std::string_view bytes) {
    if (write_new(draft, bytes)) return true;
    if (errno != EEXIST || ::unlink(draft.c_str()) != 0) return false;
    return write_new(draft, bytes);
}

/// A rename only lasts once its folder has reached the disk too.
void sync_folder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool rename(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    fs::rename(from, to, failure);
    if (!failure) sync_folder(to.parent_path());
    return !failure;
}

enum class placing { done, taken, failed };

/// Tries `place` on the file's name with ".damaged", and a number if that is taken, until a name is free.
template <class Place>
std::optional<fs::path> to_free_name(const fs::path& file, Place place) {
    for (int number = 1; number <= most_kept_aside; ++number) {
        const fs::path aside = file.string() + ".damaged" + (number > 1 ? std::to_string(number) : "");
        switch (place(aside)) {
        case placing::done: return aside;
        case placing::failed: return std::nullopt;
        case placing::taken: break;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> read(const fs::path& file) {
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(file, failure);
    if (failure || size > largest_file) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool may_exist(const fs::path& file) {
    std::error_code failure;
    return fs::symlink_status(file, failure).type() != fs::file_type::not_found;
}

bool replace(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    const fs::path draft = draft_of(file);
    if (write_draft(draft, bytes) && disk::rename(draft, file)) return true;
    ::unlink(draft.c_str());
    return false;
}

fs::path draft_of(const fs::path& file) {
    return file.string() + ".tmp";
}

bool remove(const fs::path& file) {
    std::error_code failure;
    fs::remove(file, failure);
    return !may_exist(file);
}

std::optional<fs::path> rename_aside(const fs::path& file) {
    return to_free_name(file, [&](const fs::path& aside) {
        // A name that can't even be looked at (one too long, say) is no better for a number after it.
        std::error_code unknown;
        if (fs::symlink_status(aside, unknown).type() != fs::file_type::not_found)
            return unknown ? placing::failed : placing::taken;
        return disk::rename(file, aside) ? placing::done : placing::failed;
    });
}

std::optional<fs::path> copy_aside(const fs::path& file) {
    // A link is kept as it is, and nothing is read through it.
    std::error_code unknown;
    const std::optional<std::string> bytes =
        fs::is_symlink(fs::symlink_status(file, unknown)) ? std::nullopt : read(file);
    if (!bytes) return rename_aside(file);
    return to_free_name(file, [&](const fs::path& aside) {
        // A second name needs no room on the disk, and nothing here changes a file in place: it is replaced.
        const bool made =
            ::link(file.c_str(), aside.c_str()) == 0 || (errno != EEXIST && write_new(aside, *bytes));
        if (made) sync_folder(aside.parent_path());
        return made ? placing::done : errno == EEXIST ? placing::taken : placing::failed;
    });
}

} // namespace rt::disk
