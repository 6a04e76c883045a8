#pragma once

#include "runtime/geometry.h"

#include <string_view>

namespace nilo {

/// The size of one cell of a zone's grid, and so of every room that is played in.
inline constexpr rt::vec2 room_cell_size{1920, 832};

/// Where a zone's first room puts the dreamer's feet, unless its row says otherwise.
inline constexpr rt::vec2 usual_entry_feet{480, 767};

struct room_cell {
    std::string_view zone; ///< Points into the room's name.
    int column = 0;
    int row = 0;
    bool starts_zone = false; ///< Its letter is "a".

    /// The cell's top left corner in its zone.
    constexpr rt::vec2 origin() const { return {room_cell_size.x * column, room_cell_size.y * row}; }
};

/// Reads a name such as "rm_psy_i_06_02". Whatever the name lacks is empty or 0.
room_cell cell_of_room(std::string_view room_name);

} // namespace nilo
