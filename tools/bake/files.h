#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using path = std::filesystem::path;

/// Throws when the file can't be read.
std::string read_file(const path& file);

/// Replaces the file in one step, making its folder if need be. A file that already holds these
/// bytes keeps its date, so nothing that depends on it is rebuilt.
void write_file(const path& file, std::string_view bytes);

/// The files in and below a folder, sorted; with an extension (".svg"), only those. A missing folder has
/// none.
std::vector<path> files_under(const path& folder, std::string_view extension = {});

/// Deletes every file under `folder` that isn't one of `kept`.
void remove_others(const path& folder, const std::vector<path>& kept);

} // namespace bake
