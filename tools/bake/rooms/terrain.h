#pragma once

#include "bake/rooms/zone_map.h"

namespace bake {

/// A tile is four triangles that meet at its middle; a slope is two of them.
enum side : unsigned { top_side = 1, right_side = 2, bottom_side = 4, left_side = 8, all_sides = 15 };

/// The sides along which a kind of tile is solid.
unsigned solid_sides(tile_kind kind);

struct terrain_cell {
    tile_kind kind = tile_kind::air;
    const terrain_shape* painted_by = nullptr; ///< Gives its tileset.
};

/// A room's tiles, and those of an apron round it, so that neighbours draw their shared ground alike.
class terrain {
public:
    static constexpr int apron = 3;

    /// The map must outlive it.
    terrain(const zone_map& map, const room_plan& room);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// From -apron on.
    const terrain_cell& at(int column, int row) const { return cells_[place(column, row)]; }
    /// The room's own kinds, row by row.
    std::vector<std::uint8_t> kinds() const;

private:
    int place(int column, int row) const { return (row + apron) * (columns_ + 2 * apron) + column + apron; }
    void apply(const terrain_shape& shape, rt::vec2 shift);
    void extend_edges(const zone_map& map, const room_plan& room);

    int columns_;
    int rows_;
    std::vector<terrain_cell> cells_;
};

} // namespace bake
