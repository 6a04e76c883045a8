#pragma once

#include "runtime/world/tile_layer.h"

#include <cstdint>

// What a single point of the tile layer means to something that moves.
namespace nilo {

/// The values of the tile layer. Any other value is a solid block.
enum class platform_tile_kind : std::uint8_t {
    empty,
    solid,
    one_way,       ///< Solid only from above.
    slope_down,    ///< A floor that is high on the left.
    ceiling_left,  ///< A ceiling that is low on the left.
    ceiling_right, ///< A ceiling that is low on the right.
    slope_up,      ///< A floor that is high on the right.
    slick,         ///< A block that gives no hold for a wall jump.
};

/// A set of tile kinds.
class tile_kinds {
public:
    template <class... Kind>
    constexpr tile_kinds(Kind... kinds) : bits_((0U | ... | bit(kinds))) {}

    constexpr bool has(platform_tile_kind kind) const { return (bits_ & bit(kind)) != 0; }

private:
    static constexpr unsigned bit(platform_tile_kind kind) {
        return kind <= platform_tile_kind::slick ? 1U << static_cast<unsigned>(kind) : 0;
    }

    unsigned bits_;
};

/// How a probe reads the kinds. One that is in neither set fills its whole cell.
struct probe_rule {
    tile_kinds free{platform_tile_kind::empty, platform_tile_kind::one_way};
    tile_kinds by_diagonal{}; ///< Slopes that block only on their solid side, the diagonal included.
};

/// One reading of the tile layer.
struct tile_probe {
    tile_probe(const rt::tile_layer& tiles, rt::vec2 at)
        : point(at), kind(static_cast<platform_tile_kind>(tiles.at(at))) {}

    rt::vec2 point;
    platform_tile_kind kind;

    /// The y of the cell's top row.
    double cell_top() const;
    bool blocked(const probe_rule& rule) const;
};

/// Whether the point's cell is neither empty nor one-way.
bool check_solid(const rt::tile_layer& tiles, rt::vec2 point);
/// Like `check_solid`, but the top row of a one-way cell counts too.
bool check_platform(const rt::tile_layer& tiles, rt::vec2 point);

} // namespace nilo
