/*
 * Tells whether one point of the tile layer blocks, first by the kind of its cell and, for kinds
 * read by diagonal, by the place within the cell.
 */
#include "game/bodies/tile_probes.h"

#include <cmath>

namespace nilo {
namespace {

constexpr double cell = rt::tile_layer::cell_size;

double cell_start(double position) {
    // floor keeps offsets within the cell for negative positions too, where truncating would round
    // towards zero.
    return cell * std::floor(position / cell);
}

} // namespace

double tile_probe::cell_top() const {
    return cell_start(point.y);
}

bool tile_probe::blocked(const probe_rule& rule) const {
    if (rule.free.has(kind)) return false;
    if (!rule.by_diagonal.has(kind)) return true;

    const double across = point.x - cell_start(point.x);
    const double down = point.y - cell_top();
    switch (kind) {
    // At across 3, rows 0 to 2 are free and 3 downward is solid.
    case platform_tile_kind::slope_down: return across <= down;
    case platform_tile_kind::ceiling_left: return across + down <= cell;
    case platform_tile_kind::ceiling_right: return across >= down;
    case platform_tile_kind::slope_up: return across + down >= cell;
    default: return true;
    }
}

bool check_solid(const rt::tile_layer& tiles, rt::vec2 point) {
    return tile_probe(tiles, point).blocked({});
}

bool check_platform(const rt::tile_layer& tiles, rt::vec2 point) {
    const tile_probe probe(tiles, point);
    return probe.blocked({}) || (probe.kind == platform_tile_kind::one_way && point.y <= probe.cell_top());
}

} // namespace nilo
