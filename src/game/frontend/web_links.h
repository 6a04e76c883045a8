#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {
class file_store;
}

// Where the title's two links lead; the trailers' end card shows the same address. A build given a website
// (the CMake setting NILO_WEBSITE) leads there. Until then the links open the pages shipped with the game, so
// that what a player reads and opens is true of this game.
namespace nilo {

/// The website that the build was given; empty for none.
std::string_view built_in_website();

/// The website link's text: the site's address, or the name of the shipped page that stands in for it.
std::string_view website_text(std::string_view website = built_in_website());

/// What a link opens: the site or its privacy page, else the shipped page; nothing if that is missing.
std::optional<std::string> link_address(const rt::file_store& files, bool privacy,
                                        std::string_view website = built_in_website());

} // namespace nilo
