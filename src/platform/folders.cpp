/*
 * Probes the disk for the folder of shipped data and asks SDL for the user's own, copying and
 * freeing the C strings in which SDL gives its paths.
 */
#include "platform/folders.h"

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

} // namespace

std::string data_folder() {
    const std::filesystem::path program_folder = taken(SDL_GetBasePath());
    const std::filesystem::path installed = (program_folder / NILO_INSTALLED_DATA).lexically_normal();
    for (const std::filesystem::path& candidate : {program_folder / "data", installed}) {
        std::error_code unreadable;
        // With an error code to fill, a folder that can't be examined counts as absent instead of
        // throwing.
        if (std::filesystem::is_directory(candidate, unreadable)) return candidate.string();
    }
    throw device_error("The game's data is missing: there is no folder " + installed.string() + ".");
}

std::string user_folder() {
    return taken(SDL_GetPrefPath("", "nilo"));
}

} // namespace platform
