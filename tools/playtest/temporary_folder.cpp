/*
 * Makes a folder in the system's temporary directory, where mkdtemp fills in the X's of the name
 * in place.
 */
#include "playtest/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace playtest {

temporary_folder::temporary_folder() : path_(std::filesystem::temp_directory_path() / "nilo-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::system_error(errno, std::generic_category(), path_);
}

temporary_folder::~temporary_folder() {
    // A removal that fails goes unreported, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace playtest
