#include "platform/files/folders.h"

#include "platform/device_error.h"
#include "platform/owned.h"

#include <SDL.h>

#include <filesystem>

namespace platform {
namespace {

std::string taken(char* path) {
    const owned<char, SDL_free> text(path);
    return text ? text.get() : "";
}

/// Where the folder would be, on a disk that is full or read-only. It can't be locked, and the lock says so.
std::string unmade_user_folder() {
    if (const char* data_home = SDL_getenv("XDG_DATA_HOME")) return std::string(data_home) + "/nilo/";
    if (const char* home = SDL_getenv("HOME")) return std::string(home) + "/.local/share/nilo/";
    throw device_error("There is nowhere to keep saves: neither XDG_DATA_HOME nor HOME is set.");
}

} // namespace

std::string data_folder() {
    const std::filesystem::path program_folder = taken(SDL_GetBasePath());
    const std::filesystem::path installed = (program_folder / NILO_INSTALLED_DATA).lexically_normal();
    for (const std::filesystem::path& candidate : {program_folder / "data", installed}) {
        std::error_code unreadable;
        if (std::filesystem::is_directory(candidate, unreadable)) return candidate.string();
    }
    throw device_error("The game's data is missing: there is no folder " + installed.string() + ".");
}

std::string window_icon(const std::string& data_folder) {
    // The largest that desktops draw in a task bar or a switcher; they scale it down for themselves.
    return data_folder + "/icons/hicolor/128x128/apps/" NILO_APP_ID ".png";
}

std::string user_folder() {
    std::string folder = taken(SDL_GetPrefPath("", "nilo"));
    if (folder.empty()) folder = unmade_user_folder();
    return folder;
}

} // namespace platform
