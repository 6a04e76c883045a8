#include "runtime/files/file_store.h"

#include "runtime/files/disk.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>

namespace rt {
namespace {

namespace fs = std::filesystem;

/// Nothing for a path that could lead out of the folder.
std::optional<fs::path> inside(const std::string& folder, std::string_view game_path) {
    constexpr std::string_view forbidden(":\0", 2);
    if (game_path.find_first_of(forbidden) != std::string_view::npos) return std::nullopt;

    std::string text(game_path);
    std::replace(text.begin(), text.end(), '\\', '/');
    const fs::path relative = text;
    const auto is_detour = [](const fs::path& step) { return step == ".." || step == "."; };
    if (!relative.has_filename() || relative.has_root_path() ||
        std::any_of(relative.begin(), relative.end(), is_detour))
        return std::nullopt;
    return folder / relative;
}

/// An absolute path as a file:// address. Only letters, digits and the marks that a path needs stay as they
/// are, so the address can't be read as anything but that one file.
std::string file_address(const fs::path& file) {
    constexpr std::string_view marks = "-._~/:";
    const auto is_plain = [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               marks.find(c) != std::string_view::npos;
    };
    const std::string path = file.generic_string();
    std::string address = path.starts_with('/') ? "file://" : "file:///"; // A drive letter comes first.
    for (const char c : path) {
        if (is_plain(c)) {
            address += c;
            continue;
        }
        constexpr std::string_view digits = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(c);
        address += '%';
        address += digits[byte >> 4U];
        address += digits[byte & 0xFU];
    }
    return address;
}

/// What becomes of a damaged file before a change to it.
enum class aside { none, moved, copied };

/// What one file is to become.
struct change {
    fs::path file;
    std::optional<std::string> bytes; ///< None removes the file.
    aside old = aside::none;          ///< What is there now has to be put aside first.
    std::optional<fs::path> leader;   ///< Waits while a change to this file is failing.
};

/// True if the file, or a folder on the way to it inside `folder`, is a link: whatever it leads to is no file
/// of the game's own, and the game reads and writes nothing through it.
bool through_link(const fs::path& folder, const fs::path& file) {
    fs::path step = folder;
    for (const fs::path& name : file.lexically_relative(folder)) {
        step /= name;
        std::error_code unknown;
        if (fs::is_symlink(fs::symlink_status(step, unknown))) return true;
    }
    return false;
}

/// The box that names the files that could not be written, the first few of them if there are many.
std::string failure_notice(const std::vector<fs::path>& files) {
    constexpr std::size_t most_named = 4;
    constexpr std::string_view again = "The game will try again at the next save.";
    if (files.size() == 1)
        return "Your progress could not be saved to " + files[0].string() + ".\n" + std::string(again);
    std::string text =
        "Your progress could not be saved to these " + std::to_string(files.size()) + " files:\n";
    for (std::size_t each = 0; each < std::min(files.size(), most_named); ++each)
        text += files[each].string() + "\n";
    if (files.size() > most_named) text += "and " + std::to_string(files.size() - most_named) + " more.\n";
    return text + std::string(again);
}

/// A file that was found damaged is copied aside by the first change to it.
aside copy_first(std::set<fs::path>& to_copy, const fs::path& file) {
    return to_copy.erase(file) > 0 ? aside::copied : aside::none;
}

} // namespace

class file_store::writer {
public:
    explicit writer(fs::path folder) : folder_(std::move(folder)), thread_([this] { run(); }) {}

    ~writer() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        stirred_.notify_all();
        thread_.join();
    }

    void ask(change wanted) {
        {
            const std::lock_guard lock(mutex_);
            // A disk slower than the game's saves only gets the newest of a run of them.
            if (!asked_.empty() && asked_.back().file == wanted.file && wanted.old == aside::none) {
                asked_.back().bytes = std::move(wanted.bytes);
                asked_.back().leader = std::move(wanted.leader);
            } else
                asked_.push_back(std::move(wanted));
        }
        stirred_.notify_all();
    }

    /// The newest change to the file that has not reached the disk.
    std::optional<change> unfinished(const fs::path& file) {
        const std::lock_guard lock(mutex_);
        for (const std::deque<change>* list : {&asked_, &begun_})
            for (auto each = list->rbegin(); each != list->rend(); ++each)
                if (each->file == file) return *each;
        return std::nullopt;
    }

    void flush() {
        std::unique_lock lock(mutex_);
        stirred_.wait(lock, [this] { return asked_.empty() && !busy_; });
    }

    /// True if the player has something to be told.
    bool has_notices() {
        const std::lock_guard lock(mutex_);
        return !notices_.empty() || !unsaved_.empty();
    }

    std::vector<std::string> take_notices() {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> taken = std::exchange(notices_, {});
        if (!unsaved_.empty()) {
            taken.push_back(failure_notice(unsaved_));
            told_.insert(unsaved_.begin(), unsaved_.end());
            unsaved_.clear();
        }
        return taken;
    }

private:
    void run() {
        while (begin_next()) try_begun();
        try_begun();
    }

    /// Waits for a change, which supersedes a failed one to the same file. False when closing.
    bool begin_next() {
        std::unique_lock lock(mutex_);
        busy_ = false;
        stirred_.notify_all();
        stirred_.wait(lock, [this] { return closing_ || !asked_.empty(); });
        if (asked_.empty()) return false;

        change next = std::move(asked_.front());
        asked_.pop_front();
        const auto same_file = [&](const change& failed) { return failed.file == next.file; };
        if (const auto old = std::find_if(begun_.begin(), begun_.end(), same_file); old != begun_.end()) {
            if (next.old == aside::none) next.old = old->old;
            begun_.erase(old);
        }
        begun_.push_back(std::move(next));
        busy_ = true;
        return true;
    }

    void try_begun() {
        while (try_each_begun()) {
        }
        // Once everything has been saved, the next failure is news again.
        const std::lock_guard lock(mutex_);
        if (begun_.empty()) told_.clear();
    }

    /// True if a change that waited for its leader may go now, the leader having reached the disk.
    bool try_each_begun() {
        bool any_done = false;
        bool any_waiting = false;
        for (auto each = begun_.begin(); each != begun_.end();) {
            const bool waiting = waits_for_leader(*each);
            any_waiting = any_waiting || waiting;
            const bool done = !waiting && own_folders(each->file) && make_way(*each) && clear_place(*each) &&
                              carry_out(*each);
            any_done = any_done || done;
            const std::lock_guard lock(mutex_);
            // One held back by a leader that failed has not reached the disk either.
            if (!done) tell_unsaved(each->file);
            each = done ? begun_.erase(each) : each + 1;
        }
        return any_done && any_waiting;
    }

    /// Each file that could not be written is named once, until everything has been saved again. Called with
    /// the lock held.
    void tell_unsaved(const fs::path& file) {
        if (!told_.contains(file) && std::find(unsaved_.begin(), unsaved_.end(), file) == unsaved_.end())
            unsaved_.push_back(file);
    }

    /// Moves aside something that is not the game's own but stands where the game must write, so that it
    /// never blocks a save for good and nothing of it is lost.
    bool move_obstacle(const fs::path& obstacle) {
        const std::optional<fs::path> kept = disk::rename_aside(obstacle);
        if (!kept) return false;
        const std::lock_guard lock(mutex_);
        notices_.push_back(
            "Something that stood in the way of a save was found in the game's folder.\nIt has "
            "been kept as " +
            kept->string() + ".");
        return true;
    }

    bool waits_for_leader(const change& wanted) const {
        const auto is_leader = [&](const change& other) { return other.file == wanted.leader; };
        return wanted.leader && std::any_of(begun_.begin(), begun_.end(), is_leader);
    }

    /// A folder of the game's own inside the user's that is a link, or anything else that is not a folder, is
    /// moved aside, link and all, and a folder of our own made in its place, so that nothing is written or
    /// removed in whatever a link points to.
    bool own_folders(const fs::path& file) {
        const fs::path relative = file.lexically_relative(folder_);
        fs::path step = folder_;
        for (auto name = relative.begin(); name != relative.end() && std::next(name) != relative.end();
             ++name) {
            step /= *name;
            std::error_code unknown;
            const fs::file_status status = fs::symlink_status(step, unknown);
            const bool in_the_way = fs::exists(status) && !fs::is_directory(status);
            if (in_the_way && !move_obstacle(step)) return false;
        }
        return true;
    }

    /// A folder where the file, or the draft of a write, belongs can't be removed to make way, so it is moved
    /// aside. Files and links there need no such care: the draft's own removal, or the rename over them,
    /// deals with them.
    bool clear_place(const change& wanted) {
        const auto is_folder = [](const fs::path& place) {
            std::error_code unknown;
            return fs::is_directory(fs::symlink_status(place, unknown));
        };
        if (is_folder(wanted.file) && !move_obstacle(wanted.file)) return false;
        const fs::path draft = disk::draft_of(wanted.file);
        return !wanted.bytes || !is_folder(draft) || move_obstacle(draft);
    }

    bool make_way(change& wanted) {
        if (wanted.old == aside::none) return true;
        const std::optional<fs::path> kept =
            wanted.old == aside::moved ? disk::rename_aside(wanted.file) : disk::copy_aside(wanted.file);
        if (!kept && disk::may_exist(wanted.file)) return false;

        const std::lock_guard lock(mutex_);
        wanted.old = aside::none;
        if (kept)
            notices_.push_back("A damaged file could not be loaded whole.\nIt has been kept as " +
                               kept->string() + ".");
        return true;
    }

    static bool carry_out(const change& wanted) {
        if (!wanted.bytes) return disk::remove(wanted.file);
        return disk::read(wanted.file) == wanted.bytes || disk::replace(wanted.file, *wanted.bytes);
    }

    const fs::path folder_;
    std::mutex mutex_;
    std::condition_variable stirred_;
    std::deque<change> asked_;
    /// Those that failed or wait for a leader that did, then the one being tried. Only the thread alters it,
    /// so it reads it without the lock.
    std::deque<change> begun_;
    std::vector<std::string> notices_;
    /// Files that could not be written and that the player has yet to hear of, in the order they failed.
    std::vector<fs::path> unsaved_;
    /// Those named already since everything was last saved.
    std::set<fs::path> told_;
    bool busy_ = false;
    bool closing_ = false;
    std::thread thread_; // Last, so that it starts with everything else in place.
};

file_store::file_store(std::string_view user_folder, std::string_view shipped_folder)
    : user_folder_(user_folder), shipped_folder_(shipped_folder),
      writer_(std::make_unique<writer>(user_folder_)) {}

file_store::~file_store() = default;

std::optional<std::string> file_store::read(std::string_view path) const {
    std::optional<std::string> own = read_own(path);
    return own ? std::move(own) : read_shipped(path);
}

std::optional<std::string> file_store::read_own(std::string_view path) const {
    const std::optional<fs::path> file = inside(user_folder_, path);
    if (!file) return std::nullopt;
    std::optional<change> coming = writer_->unfinished(*file);
    if (coming) return std::move(coming->bytes);
    return through_link(user_folder_, *file) ? std::nullopt : disk::read(*file);
}

std::optional<std::string> file_store::read_shipped(std::string_view path) const {
    const std::optional<fs::path> file = inside(shipped_folder_, path);
    return file ? disk::read(*file) : std::nullopt;
}

std::optional<std::string> file_store::shipped_address(std::string_view path) const {
    const std::optional<fs::path> file = inside(shipped_folder_, path);
    std::error_code unknown;
    if (!file || !fs::is_regular_file(*file, unknown)) return std::nullopt;
    const fs::path whole = fs::absolute(*file, unknown).lexically_normal();
    return unknown ? std::nullopt : std::optional(file_address(whole));
}

bool file_store::exists(std::string_view path) const {
    const std::optional<fs::path> file = inside(user_folder_, path);
    if (!file) return false;
    const std::optional<change> coming = writer_->unfinished(*file);
    return coming ? coming->bytes.has_value() : disk::may_exist(*file);
}

void file_store::write(std::string_view path, std::string bytes) {
    if (const auto file = inside(user_folder_, path))
        writer_->ask({.file = *file, .bytes = std::move(bytes), .old = copy_first(to_copy_, *file)});
}

void file_store::write(std::string_view path, std::string bytes, std::string_view leader) {
    if (const auto file = inside(user_folder_, path))
        writer_->ask({.file = *file,
                      .bytes = std::move(bytes),
                      .old = copy_first(to_copy_, *file),
                      .leader = inside(user_folder_, leader)});
}

void file_store::remove(std::string_view path) {
    if (const auto file = inside(user_folder_, path))
        writer_->ask({.file = *file, .old = copy_first(to_copy_, *file)});
}

void file_store::set_aside(std::string_view path) {
    if (const auto file = inside(user_folder_, path)) {
        to_copy_.erase(*file);
        writer_->ask({.file = *file, .old = aside::moved});
    }
}

void file_store::keep_copy(std::string_view path) {
    if (const auto file = inside(user_folder_, path)) to_copy_.insert(*file);
}

void file_store::flush() {
    writer_->flush();
}

bool file_store::has_notices() const {
    return writer_->has_notices();
}

std::vector<std::string> file_store::take_notices() {
    return writer_->take_notices();
}

} // namespace rt
