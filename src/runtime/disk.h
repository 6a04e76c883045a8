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

/// After a crash or a power cut the file holds its old bytes or the new ones, never a part.
bool replace(const std::filesystem::path& file, std::string_view bytes);

/// Removing what isn't there succeeds.
bool remove(const std::filesystem::path& file);

/// Adds ".damaged", and a number if that is taken, to the file's name. Returns the new path.
std::optional<std::filesystem::path> rename_aside(const std::filesystem::path& file);

} // namespace rt::disk
