#pragma once

#include "runtime/geometry.h"
#include "runtime/random.h"

#include <span>

// The points that the howling head hovers at: every pairing of a few columns and rows of its room.
namespace nilo::psy {

/// A value up to `below` (but not at it) snaps to `value`. The last band takes everything above.
struct snap_band {
    double below;
    double value;
};

struct anchor_grid {
    std::span<const double> columns;
    std::span<const double> rows;
    std::span<const snap_band> column_bands;
    std::span<const snap_band> row_bands;
};

/// The grid point that a place snaps to, each axis by itself.
rt::vec2 snap_to(const anchor_grid& grid, rt::vec2 place);

/// Another grid point, in neither the column nor the row of `from`, each as likely.
rt::vec2 next_anchor(const anchor_grid& grid, rt::vec2 from, rt::random_source& random);

/// The boss room's grid: six columns, three to each side of the middle, and three rows.
extern const anchor_grid howling_grid;

} // namespace nilo::psy
