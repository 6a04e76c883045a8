#pragma once

#include "game/core/buttons.h"
#include "game/core/vocabulary.h"
#include "runtime/geometry.h"

#include <string>

// The cells of the status page: where each lies, and where the directions lead from it.
namespace nilo {

/// First the slots, in the order of `item_kind`; then the rows.
enum class status_cell {
    body,
    feet,
    head,
    neck,
    emptiness,
    cats,
    chaos,
    darkness,
    dimensions,
    earth,
    fire,
    ice,
    light,
    swords,
    water,
    wind,
    everything,
    awareness,
    intelligence,
    mastery,
    thought_cast,
    options
};
// A concept added to `item_kind` needs its cell here, at the same place.
static_assert(index_of(status_cell::body) == index_of(item_kind::body) &&
                  index_of(status_cell::emptiness) == index_of(item_kind::emptiness) &&
                  index_of(status_cell::everything) == index_of(item_kind::everything) &&
                  index_of(status_cell::awareness) == count_of<item_kind>,
              "the slots' cells come first, in the order of item_kind");

/// From the middle of a concept's cell to the point that its marks are placed by.
inline constexpr rt::vec2 icon_anchor_offset{7, 6};

/// `way` is one of the four directions.
status_cell neighbour_of(status_cell from, button way);
rt::rect area_of(status_cell cell);

constexpr status_cell cell_of(item_kind kind) {
    return static_cast<status_cell>(kind);
}

/// Nothing for a row.
constexpr std::optional<item_kind> slot_of(status_cell cell) {
    return from_index<item_kind>(index_of(cell));
}

/// One of the three attributes that points can be spent on.
struct points_row {
    status_cell cell;
    attribute raises;
    std::string_view boosts;
    rt::vec2 value_end; ///< The top right of the value.

    /// "AWARENESS POINTS"
    std::string title() const;
};

inline constexpr points_row points_rows[] = {
    {status_cell::awareness, attribute::awareness, "HIT POINTS", {182, 199}},
    {status_cell::intelligence, attribute::intelligence, "CONCEPTS", {382, 140}},
    {status_cell::mastery, attribute::mastery, "THOUGHTS", {582, 199}},
};

/// Null for every other cell.
const points_row* points_row_of(status_cell cell);

} // namespace nilo
