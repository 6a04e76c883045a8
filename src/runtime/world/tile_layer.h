#pragma once

#include "runtime/geometry.h"

#include <cstdint>
#include <vector>

namespace rt {

/// A room's "Platform_Tiles" layer. The game gives the values their meaning; all outside it is solid.
class tile_layer {
public:
    static constexpr int cell_size = 32;
    static constexpr std::uint8_t solid = 1;

    tile_layer() = default;
    tile_layer(std::vector<std::uint8_t> cells, int columns)
        : cells_(std::move(cells)), columns_(columns),
          rows_(columns > 0 ? static_cast<int>(cells_.size()) / columns : 0) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    /// The cell under a point of the room.
    std::uint8_t at(vec2 point) const { return covers(point) ? cells_[place(point)] : solid; }
    /// Writing outside the layer does nothing.
    void set(vec2 point, std::uint8_t value) {
        if (covers(point)) cells_[place(point)] = value;
    }

private:
    bool covers(vec2 point) const {
        return point.x >= 0 && point.y >= 0 && point.x < columns_ * cell_size && point.y < rows_ * cell_size;
    }
    int place(vec2 point) const {
        return static_cast<int>(point.y) / cell_size * columns_ + static_cast<int>(point.x) / cell_size;
    }

    std::vector<std::uint8_t> cells_;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace rt
