/*
 * Reads the command line and the environment, sets up the folders and the cache, and runs the one
 * command asked for. An unknown command or a wrong number of arguments prints the usage, an
 * exception prints its message, and both end in a failing exit code.
 */
#include "bake/bake.h"
#include "bake/pictures/contact_sheets.h"
#include "bake/pictures/room_pictures.h"

#include <fmt/core.h>

#include <cstdlib>

namespace {

constexpr std::string_view usage = R"(usage: nilo_bake data|sheets|rooms ASSETS BUILD
  data    bakes ASSETS into BUILD/data and BUILD/generated/ids
  sheets  draws contact sheets into BUILD/sheets
  rooms   draws the baked rooms whole into BUILD/room_pictures
ONLY=text limits the pictures to the drawings or rooms with that text in their path or name.
NILO_BAKE_CACHE=folder keeps the cache there instead of in BUILD/bake_cache.
)";

// A variable that is set but empty counts as unset.
std::string environment(const char* name, const std::string& fallback) {
    const char* const value = std::getenv(name);
    return value && *value ? value : fallback;
}

/// False for an unknown command.
bool run(std::string_view command, const bake::path& assets, const bake::path& build) {
    const bake::workshop shop{assets, build / "data", build / "generated" / "ids",
                              bake::cache(environment("NILO_BAKE_CACHE", build / "bake_cache"))};
    // Passed to the two picture commands alone.
    const std::string only = environment("ONLY", "");
    // The rooms command draws from BUILD/data, so the data must have been baked before it runs.
    if (command == "data")
        bake::bake_all(shop);
    else if (command == "sheets")
        bake::draw_contact_sheets(shop, build / "sheets", only);
    else if (command == "rooms")
        bake::draw_room_pictures(shop.data, build / "room_pictures", only);
    else
        return false;
    return true;
}

} // namespace

int main(int count, char** arguments) {
    try {
        // Four counts the program's own name besides the three arguments. Success returns here, so
        // whatever gets past the try block has failed.
        if (count == 4 && run(arguments[1], arguments[2], arguments[3])) return EXIT_SUCCESS;
        fmt::print(stderr, "{}", usage);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
    }
    return EXIT_FAILURE;
}
