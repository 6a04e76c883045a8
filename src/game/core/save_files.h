#pragma once

#include "game/core/speakers.h"

#include <string>

namespace rt {
class file_store;
class random_source;
} // namespace rt

namespace nilo {

struct records;

/// Moves the records to and from their files. Everything works on the slot `game_filecurrent`, unless it is
/// given another. Saving is cheap: whoever changes something lasting saves at once.
class save_files {
public:
    save_files(records& all, rt::file_store& files) : all_(all), files_(files) {}

    void save_settings();
    void save_player();
    void save_items();
    void save_dialog(speaker who);

    // A file that the loaders can't take whole is kept under another name before anything is written over it,
    // and the player is told. A damaged field takes its default, and the rest of its file is kept.

    /// A missing file is written from the records as they stand. An unusable one gives the defaults, but
    /// never the first boot's wipe.
    void load_settings();
    /// A slot without a usable file becomes a new game.
    void load_player();
    /// Follows `load_player`. True if starter items had to be given. Either way the bonuses of the equipment
    /// need adding up again, for the save may be older than the items.
    bool load_items(rt::random_source& random);
    /// The slot's copy if it is usable, else the shipped one, else an empty record.
    void load_dialog(speaker who);

    void delete_settings();
    /// The save file, the items, and how far the conversations have come. The save goes first, so a deletion
    /// that is cut short leaves an empty slot, whose belongings a new game clears.
    void delete_slot(int slot);
    /// All that `delete_slot` removes but the save file.
    void delete_belongings(int slot);
    /// The next load reads the shipped copy again.
    void delete_dialog(speaker who, int slot);
    /// Takes the slot in the records back to the start of the prologue, and saves it.
    void reset_prologue();

    /// The settings file of the records' device class.
    std::string settings_path() const;

private:
    int current_slot() const;

    records& all_;
    rt::file_store& files_;
};

} // namespace nilo
