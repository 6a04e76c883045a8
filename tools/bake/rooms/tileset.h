#pragma once

#include "runtime/files/assets.h"

#include <array>
#include <string_view>

namespace bake {

/// The pieces of terrain art, in drawing order.
enum class tile_part {
    fill,
    deep,
    slope_up,
    slope_down,
    ceiling_left,
    ceiling_right,
    left,
    right,
    bottom,
    top,
    inner_top_left,
    inner_top_right,
    inner_bottom_left,
    inner_bottom_right,
    under_slope_up,
    under_slope_down,
    corner_top_left,
    corner_top_right,
    corner_bottom_left,
    corner_bottom_right,
    ledge,
    ledge_left,
    ledge_right,
    ledge_single,
    prop,
    hanging,
};
inline constexpr std::size_t tile_part_count = static_cast<std::size_t>(tile_part::hanging) + 1;

struct tile_piece {
    rt::sprite_id sprite; ///< None where the tileset goes without.
    int variants = 0;
    bool mirrored = false;
};

/// The sprites "spr_tiles_<name>_<part>". A missing part is its twin mirrored, or else a plainer part.
class tileset {
public:
    /// Throws unless it `exists`.
    tileset(const rt::catalogue& art, std::string_view name);
    static bool exists(const rt::catalogue& art, std::string_view name);

    const tile_piece& operator[](tile_part part) const { return pieces_[static_cast<std::size_t>(part)]; }

private:
    std::array<tile_piece, tile_part_count> pieces_;
};

std::string_view name_of(tile_part part);

} // namespace bake
