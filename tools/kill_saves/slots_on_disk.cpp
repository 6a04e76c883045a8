/*
 * Turns version numbers into file contents and back, so that a loaded folder shows which write
 * each file holds. A round is a fixed list of writes; saving one puts its version into a field of
 * the slot's records, and after a load the same fields give the versions back. Saving and reading
 * back must therefore change together. Arrays of versions are ordered by file index, with the
 * settings first and then three files for each slot.
 */
#include "slots_on_disk.h"

#include "runtime/random.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace kill_saves {
namespace {

using nilo::item_kind;

/// Window edges are bounded, so the settings keep a round in two of them.
constexpr std::int64_t window_edge_span = 100000;

/// The items file holds its version in one item that no starter set has.
constexpr item_kind marked_kind = item_kind::neck;

// Must keep the order of the enumerators after settings, because index_of counts by enumerator and
// file_at looks the kind up here.
constexpr std::array<file_kind, 3> slot_files{file_kind::items, file_kind::save, file_kind::dialog};

// Items have two versions a round: 7 and 8 both belong to round 4, and 0 stays 0.
std::int64_t round_of(file_kind kind, std::int64_t version) {
    return kind == file_kind::items ? (version + 1) / 2 : version;
}

} // namespace

// Slot 1's save is 1 + 1 * 3 + 2 - 1 = 5. The reverse takes 4 from that: 4 % 3 picks the save and
// 4 / 3 the slot.
int index_of(file_ref file) {
    if (file.kind == file_kind::settings) return 0;
    return 1 + file.slot * static_cast<int>(slot_files.size()) + static_cast<int>(file.kind) - 1;
}

file_ref file_at(int index) {
    if (index == 0) return {file_kind::settings, 0};
    const int place = index - 1;
    const int per_slot = static_cast<int>(slot_files.size());
    return {slot_files[static_cast<std::size_t>(place % per_slot)], place / per_slot};
}

std::string name_of(file_ref file) {
    constexpr std::array<const char*, 4> names{"settings", "items", "save", "dialog"};
    const char* name = names[static_cast<std::size_t>(file.kind)];
    return file.kind == file_kind::settings ? name : fmt::format("slot {} {}", file.slot, name);
}

// The order matters, since a folder is judged by how many of these writes, counted from the first,
// it holds. Round 4 writes versions 7 and 8 of a slot's items, then version 4 of its save and
// dialog.
std::vector<write> round_writes(std::int64_t round) {
    std::vector<write> writes;
    for (int slot = 0; slot < nilo::slot_count; ++slot) {
        writes.push_back({{file_kind::items, slot}, 2 * round - 1});
        writes.push_back({{file_kind::items, slot}, 2 * round});
        writes.push_back({{file_kind::save, slot}, round});
        writes.push_back({{file_kind::dialog, slot}, round});
    }
    writes.push_back({{file_kind::settings, 0}, round});
    return writes;
}

// The second write of the items replaces the first, so round 4 leaves items at 8 and the other
// files at 4.
versions after_round(std::int64_t round) {
    versions result{};
    for (const write& each : round_writes(round))
        result[static_cast<std::size_t>(index_of(each.file))] = each.version;
    return result;
}

// Takes the highest round, not the lowest, because a round cut short leaves some files one behind.
std::int64_t last_round(const versions& found) {
    std::int64_t last = 0;
    for (int index = 0; index < file_count; ++index)
        last = std::max(last, round_of(file_at(index).kind, found[static_cast<std::size_t>(index)]));
    return last;
}

// Each saver works on the records with the same index, which is where its loads end up and its
// saves start from.
slots::slots(rt::file_store& files) {
    for (nilo::records& each : records_) saves_.emplace_back(each, files);
}

void slots::load() {
    rt::random_source random;
    saves_[0].load_settings();
    for (int slot = 0; slot < nilo::slot_count; ++slot) {
        nilo::save_files& saves = saves_[static_cast<std::size_t>(slot)];
        // Set before the loads, as nothing else here tells one slot's loaders from another's.
        records_[static_cast<std::size_t>(slot)].gameplay.game_filecurrent = slot;
        saves.load_player();
        saves.load_items(random);
        saves.load_dialog(talker);
    }
}

void slots::save(const write& change) {
    nilo::records& all = records_[static_cast<std::size_t>(change.file.slot)];
    nilo::save_files& saves = saves_[static_cast<std::size_t>(change.file.slot)];
    switch (change.file.kind) {
    case file_kind::settings: {
        // Version 250007 becomes a left edge of 2 and a top edge of 50007.
        const auto edges = std::div(change.version, window_edge_span);
        all.window.win_top = static_cast<double>(edges.rem);
        all.window.win_left = static_cast<double>(edges.quot);
        return saves.save_settings();
    }
    case file_kind::items: {
        nilo::item_list& marked = all.items.equipment[marked_kind];
        // Version 7 is level 4 not yet viewed, and version 8 the same level viewed.
        const nilo::item_record item{.item_viewed = change.version % 2 == 0,
                                     .item_qualitylevel =
                                         static_cast<int>(round_of(file_kind::items, change.version))};
        if (marked.empty())
            marked.add(item);
        else
            marked.replace_equipped(item);
        return saves.save_items();
    }
    case file_kind::save:
        all.stats.player_stars = static_cast<double>(change.version);
        return saves.save_player();
    case file_kind::dialog:
        all.npc.current_statement = static_cast<int>(change.version);
        return saves.save_dialog(talker);
    }
}

// Reads the records in memory, not the disk, so it tells what a folder holds only after a load.
versions slots::found() const {
    versions result{};
    for (int index = 0; index < file_count; ++index) {
        const file_ref file = file_at(index);
        const nilo::records& all = records_[static_cast<std::size_t>(file.slot)];
        std::int64_t& version = result[static_cast<std::size_t>(index)];
        switch (file.kind) {
        case file_kind::settings:
            version = static_cast<std::int64_t>(all.window.win_top + all.window.win_left * window_edge_span);
            break;
        case file_kind::items: {
            const nilo::item_record* item = all.items.equipment[marked_kind].equipped();
            // Level 4 gives 8 if viewed and 7 if not; no item means that no version was written.
            version = item ? 2 * item->item_qualitylevel - (item->item_viewed ? 0 : 1) : 0;
            break;
        }
        case file_kind::save: version = static_cast<std::int64_t>(all.stats.player_stars); break;
        case file_kind::dialog: version = all.npc.current_statement; break;
        }
    }
    return result;
}

} // namespace kill_saves
