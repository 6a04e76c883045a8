#pragma once

#include "game/core/field_value.h"

#include <optional>
#include <string_view>

// The records by their stored names, such as "stats_struct" and "player_currenthp". For tools and tests;
// the game itself uses the members.
namespace nilo {

struct records;

/// Nothing for an unknown record or field. A list of items or of dialog lines reads as the JSON text that its
/// file holds.
std::optional<field_value> get_field(const records& all, std::string_view record, std::string_view name);

/// False for an unknown record or field, for a list, and for a value that the field cannot hold.
bool set_field(records& all, std::string_view record, std::string_view name, const field_value& value);

} // namespace nilo
