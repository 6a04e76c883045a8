/*
 * Picks the art for a room's terrain, cell by cell, from each cell's kind and its neighbours, and
 * returns it as two layers. `dress` chooses the parts; `put` finds each part's piece in the
 * tileset of the shape that painted the cell, and files a decal under that part. Whatever looks
 * random comes from a hash of the cell's place in the world, not from a generator with a state, so
 * the order in which cells are dressed doesn't change it.
 */
#include "bake/rooms/terrain_art.h"

#include "bake/error.h"
#include "bake/rooms/tileset.h"

#include <fmt/core.h>

#include <map>

namespace bake {
namespace {

// Terrain with this tileset keeps its kind in the room's tiles but gets no art, and its neighbours
// are dressed as if it were air.
constexpr std::string_view unseen_tileset = "none";
constexpr int props_behind = 10;
constexpr unsigned cells_per_prop = 6;
// `is_deep` looks this far round a cell. With an apron of 3, that leaves 3 - 2 = 1 ring of it to
// dress, and the look from there ends on the apron's last cell.
constexpr int surface_thickness = 2;

// `across` and `down` lead to the neighbour beyond the edge, and `opposite` is the side on which
// that neighbour touches it.
struct edge_rule {
    side facing;
    side opposite;
    int across;
    int down;
    tile_part part;
};

constexpr edge_rule left_edge{left_side, right_side, -1, 0, tile_part::left};
constexpr edge_rule right_edge{right_side, left_side, 1, 0, tile_part::right};
constexpr edge_rule top_edge{top_side, bottom_side, 0, -1, tile_part::top};
constexpr edge_rule bottom_edge{bottom_side, top_side, 0, 1, tile_part::bottom};

struct corner_rule {
    edge_rule level;
    edge_rule upright;
    tile_part outer;
    tile_part inner;
};

constexpr std::array<corner_rule, 4> corners{{
    {top_edge, left_edge, tile_part::corner_top_left, tile_part::inner_top_left},
    {top_edge, right_edge, tile_part::corner_top_right, tile_part::inner_top_right},
    {bottom_edge, left_edge, tile_part::corner_bottom_left, tile_part::inner_bottom_left},
    {bottom_edge, right_edge, tile_part::corner_bottom_right, tile_part::inner_bottom_right},
}};

struct cell_place {
    int column;
    int row;

    cell_place beyond(const edge_rule& edge) const { return {column + edge.across, row + edge.down}; }
};

class dresser {
public:
    dresser(const terrain& ground, const zone_map& map, const room_plan& room, const rt::catalogue& art)
        : ground_(ground), art_(art), loop_columns_(static_cast<int>(map.loop) / cell_size),
          corner_{static_cast<int>(room.area.left) / cell_size, static_cast<int>(room.area.top) / cell_size} {
    }

    void dress(cell_place at) {
        switch (kind_at(at)) {
        case tile_kind::air: break;
        case tile_kind::solid:
        case tile_kind::slick: dress_block(at); break;
        case tile_kind::ledge: put_body(at, ledge_part(at)); break;
        case tile_kind::slope_up: put_body(at, tile_part::slope_up); break;
        case tile_kind::slope_down: put_body(at, tile_part::slope_down); break;
        case tile_kind::ceiling_left: put_body(at, tile_part::ceiling_left); break;
        case tile_kind::ceiling_right: put_body(at, tile_part::ceiling_right); break;
        }
    }

    std::vector<rt::scenery_layer> layers(int depth) const {
        rt::scenery_layer props{depth + props_behind};
        rt::scenery_layer tiles{depth};
        // The map yields the parts in the order of `tile_part`, so that order sets the order of
        // decals within a layer. Parts from `prop` on go to the layer of greater depth.
        for (const auto& [part, decals] : decals_) {
            std::vector<rt::decal>& layer = (part >= tile_part::prop ? props : tiles).decals;
            layer.insert(layer.end(), decals.begin(), decals.end());
        }
        return {props, tiles};
    }

private:
    /// As it looks: unseen terrain is air.
    tile_kind kind_at(cell_place at) const {
        const terrain_cell& cell = ground_.at(at.column, at.row);
        return cell.painted_by && cell.painted_by->tileset == unseen_tileset ? tile_kind::air : cell.kind;
    }

    bool is_open(cell_place at, const edge_rule& edge) const {
        // A slope_up on the right has no solid left side, so the block's right edge is open and
        // gets its trim. A slope_down there is solid on its left and closes it.
        return (solid_sides(kind_at(at.beyond(edge))) & edge.opposite) == 0;
    }

    bool is_deep(cell_place at) const {
        for (int down = -surface_thickness; down <= surface_thickness; ++down)
            for (int across = -surface_thickness; across <= surface_thickness; ++across)
                if (solid_sides(kind_at({at.column + across, at.row + down})) != all_sides) return false;
        return true;
    }

    tile_part ledge_part(cell_place at) const {
        // A ledge ends only where the next cell looks like air, so one that runs into a wall or a
        // slope gets no end piece there.
        const bool starts = kind_at(at.beyond(left_edge)) == tile_kind::air;
        const bool ends = kind_at(at.beyond(right_edge)) == tile_kind::air;
        if (starts) return ends ? tile_part::ledge_single : tile_part::ledge_left;
        return ends ? tile_part::ledge_right : tile_part::ledge;
    }

    void dress_block(cell_place at) {
        // All 5 by 5 cells round a deep one are full, so it has no open edge or corner and nothing
        // below would add to it.
        if (is_deep(at)) return put_body(at, tile_part::deep);
        put_body(at, tile_part::fill);
        for (const edge_rule& edge : {left_edge, right_edge, top_edge, bottom_edge})
            if (is_open(at, edge)) put(at, edge.part);
        for (const corner_rule& corner : corners) {
            const cell_place over = at.beyond(corner.level);
            const cell_place beside = at.beyond(corner.upright);
            // An outer corner needs both edges open. An inner one needs both neighbours full and
            // nothing solid in the cell diagonally between them, as where a floor meets a wall.
            if (is_open(at, corner.level) && is_open(at, corner.upright)) put(at, corner.outer);
            if (solid_sides(kind_at(over)) == all_sides && solid_sides(kind_at(beside)) == all_sides &&
                solid_sides(kind_at(over.beyond(corner.upright))) == 0)
                put(at, corner.inner);
        }
        if (kind_at(at.beyond(top_edge)) == tile_kind::slope_up) put(at, tile_part::under_slope_up);
        if (kind_at(at.beyond(top_edge)) == tile_kind::slope_down) put(at, tile_part::under_slope_down);
        scatter(at, top_edge, tile_part::prop, {cell_size / 2.0, 0});
        scatter(at, bottom_edge, tile_part::hanging, {cell_size / 2.0, cell_size});
    }

    /// Now and then, on a flat stretch with air before it; never on two cells side by side.
    void scatter(cell_place at, const edge_rule& edge, tile_part part, rt::vec2 anchor) {
        // About one cell in six is lucky, and in a run of lucky cells only the leftmost can get
        // the part.
        const auto lucky = [&](cell_place cell) { return luck(cell, part) % cells_per_prop == 0; };
        if (!lucky(at) || lucky(at.beyond(left_edge))) return;
        for (const cell_place cell : {at.beyond(left_edge), at, at.beyond(right_edge)})
            if (solid_sides(kind_at(cell)) != all_sides || kind_at(cell.beyond(edge)) != tile_kind::air)
                return;
        put(at, part, anchor);
    }

    /// The same for a cell of the world from whichever room it is seen.
    std::uint32_t luck(cell_place at, tile_part part) const {
        int column = corner_.column + at.column;
        // The second remainder is for columns left of the world's start: in a loop of 40, column
        // -1 becomes 39, as 41 becomes 1.
        if (loop_columns_ > 0) column = (column % loop_columns_ + loop_columns_) % loop_columns_;
        // The part is hashed as well, so a cell's prop and what hangs below it are drawn by
        // separate lots.
        const std::array<int, 3> facts{column, corner_.row + at.row, static_cast<int>(part)};
        const std::uint32_t hash = rt::name_hash({reinterpret_cast<const char*>(facts.data()), sizeof facts});
        return hash ^ hash >> 15; // The low bits alone would make stripes.
    }

    const tileset& tileset_at(cell_place at) {
        const terrain_cell& cell = ground_.at(at.column, at.row);
        // A slick shape that covers half a cell leaves a slope, whose kind doesn't tell that it is
        // slick, so the painter is asked too. A slick tile that another shape has repainted is
        // known by its kind alone.
        const bool slick = cell.kind == tile_kind::slick || cell.painted_by->kind == tile_kind::slick;
        // One shape can have painted both slick and other cells, so the key needs both facts.
        // References into a `std::map` stay valid as it grows, so the result can be returned by
        // reference.
        const auto known = tilesets_.find({cell.painted_by, slick});
        if (known != tilesets_.end()) return known->second;
        std::string name = cell.painted_by->tileset;
        if (slick) name = tileset::exists(art_, name + "_slick") ? name + "_slick" : "slick";
        const tileset found = within(cell.painted_by->label, [&] { return tileset(art_, name); });
        return tilesets_.emplace(std::pair(cell.painted_by, slick), found).first->second;
    }

    /// A part that the player would collide with unseen if it were missing.
    void put_body(cell_place at, tile_part part) {
        // Never null here: `dress` skips air, and a cell gets its painter whenever a shape makes
        // it something else.
        const terrain_shape& shape = *ground_.at(at.column, at.row).painted_by;
        if (!tileset_at(at)[part].sprite)
            throw error(
                fmt::format("{}: the tileset {} has no {}", shape.label, shape.tileset, name_of(part)));
        put(at, part);
    }

    void put(cell_place at, tile_part part, rt::vec2 anchor = {}) {
        const tile_piece& piece = tileset_at(at)[part];
        // Trim and props are optional and are left out quietly; `put_body` has already thrown for
        // the parts that must exist.
        if (!piece.sprite) return;
        // A scale of -1 draws to the left of the origin, so the origin moves one cell to the
        // right.
        if (piece.mirrored) anchor.x += cell_size;
        // A scattered part's luck is always a multiple of `cells_per_prop`, so its remainder alone
        // would favour some variants. With a luck of 42 and 3 variants, 42 % 3 is 0, as for every
        // multiple of 6, but 42 / 6 % 3 is 1.
        decals_[part].push_back({piece.sprite,
                                 static_cast<int>(luck(at, part) / cells_per_prop % piece.variants),
                                 rt::vec2{1.0 * at.column, 1.0 * at.row} * cell_size + anchor,
                                 {piece.mirrored ? -1.0 : 1.0, 1}});
    }

    const terrain& ground_;
    const rt::catalogue& art_;
    int loop_columns_;
    cell_place corner_; ///< The room's first cell in the world.
    std::map<std::pair<const terrain_shape*, bool>, tileset> tilesets_;
    std::map<tile_part, std::vector<rt::decal>> decals_;
};

} // namespace

std::vector<rt::scenery_layer> dress_terrain(const terrain& ground, const zone_map& map,
                                             const room_plan& room, const rt::catalogue& art) {
    // Art overhangs its cell, so some of the apron shows in the room.
    constexpr int beyond = terrain::apron - surface_thickness;
    dresser hands(ground, map, room, art);
    for (int row = -beyond; row < ground.rows() + beyond; ++row)
        for (int column = -beyond; column < ground.columns() + beyond; ++column) hands.dress({column, row});
    return hands.layers(map.terrain_depth);
}

} // namespace bake
