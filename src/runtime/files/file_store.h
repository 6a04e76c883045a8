#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// The game's files: the user's folder laid over the shipped data.
///
/// Changes touch only the user's folder. They return at once and reach the disk in order on a thread of their
/// own, each file whole or not at all; reads see them straight away. A change that fails leaves the old file
/// and is tried again with the next one; it holds back only the changes written behind it. Either slash
/// separates folders; a path that would leave the two folders names no file.
class file_store {
public:
    file_store(std::string_view user_folder, std::string_view shipped_folder);
    /// Waits for the changes that are still on their way.
    ~file_store();
    file_store(const file_store&) = delete;
    file_store& operator=(const file_store&) = delete;

    /// The user's copy, else the shipped one. Nothing if neither can be read.
    std::optional<std::string> read(std::string_view path) const;
    std::optional<std::string> read_shipped(std::string_view path) const;
    /// The user's copy alone. Nothing is read through a link: a file that is one, or lies in a folder that is
    /// one, can't be read.
    std::optional<std::string> read_own(std::string_view path) const;
    /// The file:// address by which a browser opens a shipped file; nothing if there is no such file. It is
    /// made from the shipped folder's own place, every byte but a path's plain ones escaped.
    std::optional<std::string> shipped_address(std::string_view path) const;
    /// Whether the user's folder holds anything by that name, readable or not.
    bool exists(std::string_view path) const;

    void write(std::string_view path, std::string bytes);
    /// As `write`, but it stays off the disk while a change to `leader` is failing, so that the disk never
    /// holds this file newer than the leader.
    void write(std::string_view path, std::string bytes, std::string_view leader);
    void remove(std::string_view path);
    /// Renames a damaged file, so that it counts as missing and is never overwritten.
    void set_aside(std::string_view path);
    /// For a damaged file that the game takes in part: the next change to it first copies what is there now
    /// under the name that `set_aside` would give, and it stays off the disk until that copy is made.
    void keep_copy(std::string_view path);

    /// Returns once every change so far has been tried, or waits for a leader that failed.
    void flush();
    /// True if `take_notices` has something to give.
    bool has_notices() const;
    /// What the player has yet to be told about failed writes, damaged files and what stood in the way of a
    /// write. The files that could not be written since the last call are named together, in one notice.
    std::vector<std::string> take_notices();

private:
    class writer;

    std::string user_folder_;
    std::string shipped_folder_;
    std::set<std::filesystem::path> to_copy_;
    std::unique_ptr<writer> writer_;
};

} // namespace rt
