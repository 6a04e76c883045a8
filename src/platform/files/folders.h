#pragma once

#include <string>

namespace platform {

/// The game's shipped data, found from where the program lies: beside it in a build tree, or in the
/// installation's data folder. Throws `device_error` when neither exists.
std::string data_folder();

/// The picture that the window shows as its icon, the same that the desktop's menus show.
std::string window_icon(const std::string& data_folder);

/// Where settings and saves live: `$XDG_DATA_HOME/nilo/` on Linux. It is made if it can be.
std::string user_folder();

} // namespace platform
