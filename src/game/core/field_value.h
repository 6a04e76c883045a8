#pragma once

#include <string>
#include <variant>

namespace nilo {

/// A field's content as the world outside sees it: in a file, or in a playtest script.
using field_value = std::variant<double, bool, std::string>;

} // namespace nilo
