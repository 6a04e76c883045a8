#pragma once

#include "game/core/records.h"
#include "game/core/save_files.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {
class file_store;
}

namespace kill_saves {

/// The speaker whose dialog file every round rewrites.
inline constexpr nilo::speaker talker = nilo::speaker::all_conscience;

/// The ten files that are saved: the settings, then the items, save and dialog of each slot.
enum class file_kind { settings, items, save, dialog };
struct file_ref {
    file_kind kind;
    int slot;
};
inline constexpr int file_count = 1 + 3 * nilo::slot_count;
using versions = std::array<std::int64_t, file_count>;

int index_of(file_ref file);
file_ref file_at(int index);
std::string name_of(file_ref file);

/// Round r gives every file new contents, in the order that the game saves them: a slot's items twice
/// (picked up, then looked at), then its save, then its dialog; the settings last. Each write raises the
/// file's version, which a loader can read back, so a file's version says which write it holds.
struct write {
    file_ref file;
    std::int64_t version;
};
std::vector<write> round_writes(std::int64_t round);
/// Every file's version once the round has reached the disk.
versions after_round(std::int64_t round);
/// The last round of which any file holds a write; 0 for a fresh folder.
std::int64_t last_round(const versions& found);

/// The three slots as the game keeps them, loaded and saved through its own loaders and file store.
class slots {
public:
    explicit slots(rt::file_store& files);

    /// What the game does at start-up: the settings, then each slot with its items and one dialog.
    void load();
    /// Gives the file the contents of that version, and asks the store to save it.
    void save(const write& change);
    versions found() const;

private:
    std::array<nilo::records, nilo::slot_count> records_;
    std::vector<nilo::save_files> saves_;
};

} // namespace kill_saves
