#pragma once

#include <string>

namespace kill_saves {

/// Loads the three slots from the folder and saves them round after round until it is killed, waiting
/// for each round to reach the disk and then writing its number on a line of standard output.
[[noreturn]] void save_until_killed(const std::string& folder);

} // namespace kill_saves
