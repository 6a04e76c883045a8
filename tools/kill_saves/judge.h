#pragma once

#include "slots_on_disk.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kill_saves {

struct verdict {
    versions found{};
    std::vector<std::string>
        faults; ///< Files that could not be loaded, or that the loaders had to set aside.
    /// Drafts of writes that were cut short, with when each was last written to.
    std::map<std::filesystem::path, std::filesystem::file_time_type> drafts;
};

/// Loads every slot from the folder as the game would at start-up.
verdict judge(const std::string& folder);

/// How many of the round's writes the folder holds, if it holds the files as they were before the round
/// with exactly the first few of its writes carried out.
std::optional<int> writes_done(const versions& before, std::int64_t round, const versions& found);

} // namespace kill_saves
