/*
 * Reads and writes whole files, lists folders and clears them of what is no longer wanted.
 */
#include "bake/files.h"

#include "bake/error.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace bake {

namespace fs = std::filesystem;

std::string read_file(const path& file) {
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(file, failure);
    std::string bytes(failure ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (failure || !stream.read(bytes.data(), std::ssize(bytes)))
        throw error(fmt::format("can't read {}", file.string()));
    return bytes;
}

void write_file(const path& file, std::string_view bytes) {
    std::error_code absent;
    // A file that already holds these bytes is left alone and keeps its time.
    if (fs::file_size(file, absent) == bytes.size() && read_file(file) == bytes) return;
    fs::create_directories(file.parent_path());
    // The draft lies beside its target, so that a rename can put it in place whole; the random
    // number keeps two writers off one draft.
    const path draft = fmt::format("{}.{:x}.tmp", file.string(), std::random_device{}());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closed before the test, since the last bytes may fail only when flushed.
    stream.close();
    if (!stream) throw error(fmt::format("can't write {}", file.string()));
    fs::rename(draft, file);
}

std::vector<path> files_under(const path& folder, std::string_view extension) {
    std::vector<path> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            found.push_back(entry.path());
    // Folders are walked in no set order; sorting gives each bake the same one.
    std::ranges::sort(found);
    return found;
}

// Compares paths as they are spelt, so `kept` must be built on the same `folder`.
void remove_others(const path& folder, const std::vector<path>& kept) {
    for (const path& file : files_under(folder))
        if (std::ranges::find(kept, file) == kept.end()) fs::remove(file);
}

} // namespace bake
