/*
 * Reads, replaces, removes and renames whole files. A replacement is written to a draft beside the
 * file, flushed to disk and only then renamed over it, after which the folder is flushed too.
 * Setting a file aside goes through the same rename step.
 */
#include "runtime/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace rt::disk {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largest_file = 16 << 20;
constexpr int most_kept_aside = 10000;

bool write_through(const fs::path& file, std::string_view bytes) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    // `fsync` covers only what has left the stream's own buffer, so `fflush` comes first.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                         std::fflush(stream) == 0 && ::fsync(::fileno(stream)) == 0;
    // Closing stands first in the condition so that the stream is closed even after a failed
    // write.
    return std::fclose(stream) == 0 && written;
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

} // namespace

std::optional<std::string> read(const fs::path& file) {
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(file, failure);
    // Checked before the buffer is made; exactly 16 MiB still passes.
    if (failure || size > largest_file) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool may_exist(const fs::path& file) {
    std::error_code failure;
    // A link counts even if its target is gone, and a failed look-up gives another type than
    // `not_found`.
    return fs::symlink_status(file, failure).type() != fs::file_type::not_found;
}

bool replace(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    const fs::path draft = file.string() + ".tmp";
    // Qualified, since a bare `rename` would also find the `std::filesystem` one through its
    // arguments.
    if (write_through(draft, bytes) && disk::rename(draft, file)) return true;
    ::unlink(draft.c_str());
    return false;
}

bool remove(const fs::path& file) {
    std::error_code failure;
    fs::remove(file, failure);
    // Judged by what is left, so a file that was already absent counts as removed.
    return !may_exist(file);
}

std::optional<fs::path> rename_aside(const fs::path& file) {
    for (int number = 1; number <= most_kept_aside; ++number) {
        const fs::path aside = file.string() + ".damaged" + (number > 1 ? std::to_string(number) : "");
        // A rename would overwrite a file of that name, so a doubtful name is passed over: first
        // ".damaged", then ".damaged2".
        if (!may_exist(aside)) return disk::rename(file, aside) ? std::optional(aside) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace rt::disk
