#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file operations that report failure instead of throwing.
namespace rt::disk {

/// Nothing unless it is an ordinary, readable file of a believable size.
std::optional<std::string> read(const std::filesystem::path& file);

/// True unless the file is known to be absent, so that a folder we cannot search isn't taken for empty.
bool may_exist(const std::filesystem::path& file);

/// After a crash or a power cut the file holds its old bytes or the new ones, never a part. The new bytes go
/// to a draft beside the file that is made afresh, so no link and no other program's file is written through.
bool replace(const std::filesystem::path& file, std::string_view bytes);

/// Where `replace` makes the file's new bytes before it renames them over the file.
std::filesystem::path draft_of(const std::filesystem::path& file);

/// Removing what isn't there succeeds.
bool remove(const std::filesystem::path& file);

/// Adds ".damaged", and a number if that is taken, to the file's name. Returns the new path.
std::optional<std::filesystem::path> rename_aside(const std::filesystem::path& file);

/// Keeps the file's bytes under the name that `rename_aside` would give, and leaves the file where it is.
/// What can't be read, such as a folder in a file's place, is renamed instead, and so is a link.
std::optional<std::filesystem::path> copy_aside(const std::filesystem::path& file);

} // namespace rt::disk
