#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The standard alphabet, padded with "=".
std::string to_base64(std::string_view bytes);

/// Skips white space and needs no padding. Nothing for any other text.
std::optional<std::string> from_base64(std::string_view text);

} // namespace rt
