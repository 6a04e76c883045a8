#pragma once

#include "game/core/field_value.h"

#include <optional>
#include <string>
#include <string_view>

// The things in a running game that a script can name.
namespace playtest {

class driver;

/// Nothing stands for a property of an instance that doesn't exist.
using value = std::optional<nilo::field_value>;

/// Throws `bad_request` for an unknown name.
value read_value(driver& game, std::string_view name);
/// Writes a record's field or an instance's position or timer; throws `bad_request` if that can't be done.
void write_value(driver& game, std::string_view name, const std::string& literal);

/// Numbers in their shortest exact form, texts bare, nothing as "none".
std::string shown(const value& found);

} // namespace playtest
