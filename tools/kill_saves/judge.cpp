/*
 * Loads a folder that a killed saver left and reports what state it is in. Files are first decoded
 * without mending, then loaded in full, and last the folder is searched for what the loaders set
 * aside and for drafts. The versions found can then be matched against the writes of a round.
 */
#include "judge.h"

#include "game/core/file_formats.h"
#include "platform/files/folder_lock.h"
#include "runtime/files/file_store.h"

#include <filesystem>

namespace kill_saves {
namespace {

namespace fs = std::filesystem;

/// Tried before the loaders, which would mend them and set a copy aside, so that a fault says what was wrong.
void try_quiet_files(rt::file_store& files, std::vector<std::string>& faults) {
    nilo::records probe;
    const std::string settings = nilo::save_files(probe, files).settings_path();
    // A missing file is no fault: a kill may come before its first write.
    if (files.exists(settings) &&
        nilo::decode_settings(files.read(settings).value_or(""), probe) != nilo::decoded::whole)
        faults.push_back(settings + " is damaged");
    for (int slot = 0; slot < nilo::slot_count; ++slot) {
        const std::string dialog = nilo::dialog_path(talker, slot);
        if (files.exists(dialog) &&
            nilo::decode_dialog(files.read(dialog).value_or(""), probe.npc) != nilo::decoded::whole)
            faults.push_back(dialog + " is damaged");
    }
}

} // namespace

verdict judge(const std::string& folder) {
    verdict result;
    const platform::folder_lock held(folder); // The loaders mend what they find.
    // Declared after the lock, so it is destroyed before the lock is released.
    rt::file_store files(folder, folder + "/shipped");
    try_quiet_files(files, result.faults);

    slots game(files);
    game.load();
    // Mended files must be written before the search below looks at the folder.
    files.flush();
    result.found = game.found();
    for (std::string& notice : files.take_notices()) result.faults.push_back(std::move(notice));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged") != std::string::npos)
            result.faults.push_back(entry.path().string() + " was set aside");
        // The time tells a new draft from an old one at the same path.
        if (entry.path().extension() == ".tmp") result.drafts.emplace(entry.path(), entry.last_write_time());
    }
    return result;
}

// Replays the round one write at a time until the versions match. With round 3 complete and round
// 4 under way, slot 0's items at 7 and the rest unchanged gives 1; its save at 4 with items still
// at 6 matches no step and gives nothing.
std::optional<int> writes_done(const versions& before, std::int64_t round, const versions& found) {
    versions state = before;
    if (state == found) return 0;
    const std::vector<write> writes = round_writes(round);
    for (std::size_t done = 0; done < writes.size(); ++done) {
        state[static_cast<std::size_t>(index_of(writes[done].file))] = writes[done].version;
        if (state == found) return static_cast<int>(done + 1);
    }
    return std::nullopt;
}

} // namespace kill_saves
