/*
 * Looks for a place to stand by walking a room's tile columns from left to right and each column
 * from the bottom up, and takes the first solid cell with enough empty ones above it.
 */
#include "playtest/standing_place.h"

#include "runtime/files/assets.h"
#include "runtime/world/tile_layer.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr int cell = rt::tile_layer::cell_size;
constexpr int headroom_cells = 3;
/// A room's margins show its neighbours, and stepping into them leaves it.
constexpr int side_clearance = 20 * cell;
constexpr int end_clearance = 9 * cell;

bool can_stand(const rt::tile_layer& tiles, rt::vec2 floor) {
    for (int above = 1; above <= headroom_cells; ++above)
        if (tiles.at({floor.x, floor.y - above * cell}) != 0) return false;
    return tiles.at(floor) == rt::tile_layer::solid;
}

} // namespace

rt::vec2 first_floor(const rt::room_asset& room) {
    const rt::tile_layer tiles(room.tiles, room.columns);
    // In a room 40 cells wide the quarter, 10 cells, is less than 20, so the columns run from 10.5
    // cells to short of 29.5.
    const int first_x = std::min(side_clearance, room.width / 4 / cell * cell) + cell / 2;
    const int lowest_y = (room.height - std::min(end_clearance, room.height / 5)) / cell * cell;
    for (int x = first_x; x < room.width - first_x; x += cell) {
        for (int y = lowest_y; y > room.height - lowest_y; y -= cell) {
            const rt::vec2 floor{static_cast<double>(x), static_cast<double>(y)};
            if (can_stand(tiles, floor)) return floor;
        }
    }
    return {room.width / 2.0, room.height / 2.0};
}

} // namespace playtest
