/*
 * Turns a map's terrain shapes into a room's grid of tiles. Shapes are applied in the map's order,
 * so a later one works on what the earlier ones left, and a cell keeps a pointer to the shape that
 * last painted it. The grid includes the apron, and `extend_edges` fills those of its cells that
 * no room shows; it must run last, since it copies finished cells.
 */
#include "bake/rooms/terrain.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace bake {
namespace {

using action = terrain_shape::action;

constexpr std::array slopes{tile_kind::slope_down, tile_kind::ceiling_left, tile_kind::ceiling_right,
                            tile_kind::slope_up};

/// A point in each of a tile's four triangles, in tiles.
constexpr std::array<std::pair<side, rt::vec2>, 4> samples{{{top_side, {0.5, 0.25}},
                                                            {right_side, {0.75, 0.5}},
                                                            {bottom_side, {0.5, 0.75}},
                                                            {left_side, {0.25, 0.5}}}};

bool encloses(const std::vector<rt::vec2>& outline, rt::vec2 point) {
    bool inside = false;
    rt::vec2 from = outline.back();
    for (const rt::vec2 to : outline) {
        // Counts the edges to the right of the point; an odd number means that it is inside. The
        // first test also skips level edges, which would divide by 0.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

/// The nearest kind to a set of solid sides; `whole` is the one for a full tile.
tile_kind kind_with(unsigned sides, tile_kind whole) {
    // Only the exact two sides of a slope give that slope. Any other two or more make a whole
    // tile, and a lone triangle is dropped. Cutting left and bottom from a solid tile leaves top
    // and right, so a ceiling_right; cutting only left leaves three sides, so the tile stays
    // whole.
    const auto slope = std::ranges::find(slopes, sides, solid_sides);
    if (slope != slopes.end()) return *slope;
    return std::popcount(sides) > 1 ? whole : tile_kind::air;
}

void change(terrain_cell& cell, const terrain_shape& shape, unsigned covered) {
    const unsigned before = solid_sides(cell.kind);
    if (shape.does == action::cut) {
        // A ledge has no solid sides, so a cut that covers any of its samples turns it into air.
        cell.kind = kind_with(before & ~covered, cell.kind);
        return;
    }
    if (shape.does == action::add && shape.kind == tile_kind::ledge) {
        // A ledge neither replaces ground nor takes over its tileset.
        if (cell.kind != tile_kind::air) return;
        cell.kind = tile_kind::ledge;
    } else if (shape.does == action::add) {
        const tile_kind whole = shape.kind == tile_kind::slick ? tile_kind::slick : tile_kind::solid;
        // The shape's kind limits what it adds: a slope_up brings right and bottom at most. On a
        // slope_down, which has left and bottom, that makes three sides and so a whole tile.
        cell.kind = kind_with(before | (covered & solid_sides(shape.kind)), whole);
    }
    // An action that is neither cut nor add does only this: it changes the look and leaves the
    // kind.
    cell.painted_by = &shape;
}

int cells_over(double length) {
    return static_cast<int>(std::ceil(length / cell_size));
}

} // namespace

unsigned solid_sides(tile_kind kind) {
    switch (kind) {
    case tile_kind::solid:
    case tile_kind::slick: return all_sides;
    case tile_kind::slope_down: return left_side | bottom_side;
    case tile_kind::ceiling_left: return left_side | top_side;
    case tile_kind::ceiling_right: return right_side | top_side;
    case tile_kind::slope_up: return right_side | bottom_side;
    // Air and ledges: a ledge closes no side of the blocks next to it.
    default: return 0;
    }
}

terrain::terrain(const zone_map& map, const room_plan& room)
    : columns_(cells_over(room.area.width())), rows_(cells_over(room.area.height())),
      cells_((columns_ + 2 * apron) * (rows_ + 2 * apron)) {
    for (const terrain_shape& shape : map.terrain)
        for (const rt::vec2 shift : map.shifts_into(room, shape.scope)) apply(shape, shift);
    extend_edges(map, room);
}

void terrain::apply(const terrain_shape& shape, rt::vec2 shift) {
    const auto [left, right] = std::ranges::minmax(shape.outline, {}, &rt::vec2::x);
    const auto [top, bottom] = std::ranges::minmax(shape.outline, {}, &rt::vec2::y);
    const int end_column = std::min(cells_over(right.x + shift.x), columns_ + apron);
    const int end_row = std::min(cells_over(bottom.y + shift.y), rows_ + apron);
    for (int row = std::max(cells_over(top.y + shift.y), -apron); row < end_row; ++row)
        for (int column = std::max(cells_over(left.x + shift.x), -apron); column < end_column; ++column) {
            unsigned covered = 0;
            // The outline stays in the map's coordinates, so the sample is moved back by the shift
            // instead.
            for (const auto& [which, spot] : samples)
                if (encloses(shape.outline, rt::vec2{column + spot.x, row + spot.y} * cell_size - shift))
                    covered |= which;
            if (covered != 0) change(cells_[place(column, row)], shape, covered);
        }
}

/// Where no neighbour shows the apron, the room's edge goes on, so that ground gets no trim there.
void terrain::extend_edges(const zone_map& map, const room_plan& room) {
    const rt::rect own{0, 0, room.area.width(), room.area.height()};
    // The rooms' areas in this room's coordinates.
    std::vector<rt::rect> shown;
    for (const room_plan& other : map.rooms)
        for (const rt::vec2 shift : map.shifts_into(room, {}))
            if (other.area.moved(shift).overlaps(own)) shown.push_back(other.area.moved(shift));
    const auto is_shown = [&](int column, int row) {
        const rt::vec2 corner = rt::vec2{1.0 * column, 1.0 * row} * cell_size;
        return std::ranges::any_of(shown, [&](const rt::rect& area) { return area.contains(corner); });
    };
    for (int row = -apron; row < rows_ + apron; ++row)
        for (int column = -apron; column < columns_ + apron; ++column) {
            if (is_shown(column, row)) continue;
            // The source is the nearest cell of the room, unless a neighbour shows one in the same
            // column or row. In a room of 20 columns, an unshown column 21 copies column 19. The
            // loop never alters a shown cell or one of the room's own, and it copies from no
            // others, so the order of the cells doesn't matter.
            const int own_row = std::clamp(row, 0, rows_ - 1);
            const int source_column =
                is_shown(column, own_row) ? column : std::clamp(column, 0, columns_ - 1);
            cells_[place(column, row)] = at(source_column, is_shown(source_column, row) ? row : own_row);
        }
}

std::vector<std::uint8_t> terrain::kinds() const {
    std::vector<std::uint8_t> kinds;
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
            kinds.push_back(static_cast<std::uint8_t>(at(column, row).kind));
    return kinds;
}

} // namespace bake
