#pragma once

#include <string>
#include <string_view>

// The addresses behind the title's two links. The build sets the site with NILO_WEBSITE.
namespace nilo {

std::string_view website_address();
std::string privacy_address();

} // namespace nilo
