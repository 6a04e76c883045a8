#include "game/frontend/web_links.h"

#include "runtime/files/file_store.h"

namespace nilo {
namespace {

constexpr std::string_view privacy_page = "privacy_v_23_9";
// The shipped pages lie in the game's data; the address is made from where that is, never from what a player
// could type or a file could say.
constexpr std::string_view shipped_folder = "site/";
constexpr std::string_view shipped_home = "nilo.html";
constexpr std::string_view shipped_extension = ".html";

} // namespace

std::string_view built_in_website() {
    return NILO_WEBSITE;
}

std::string_view website_text(std::string_view website) {
    return website.empty() ? shipped_home : website;
}

std::optional<std::string> link_address(const rt::file_store& files, bool privacy, std::string_view website) {
    if (website.empty()) {
        std::string page(shipped_folder);
        if (privacy)
            page.append(privacy_page).append(shipped_extension);
        else
            page.append(shipped_home);
        return files.shipped_address(page);
    }
    std::string address(website);
    if (!privacy) return address;
    if (!address.ends_with('/')) address += '/';
    return address.append(privacy_page);
}

} // namespace nilo
