#include "game/frontend/web_links.h"

namespace nilo {

std::string_view website_address() {
    return NILO_WEBSITE;
}

std::string privacy_address() {
    std::string address(website_address());
    if (!address.ends_with('/')) address += '/';
    return address + "privacy_v_23_9";
}

} // namespace nilo
