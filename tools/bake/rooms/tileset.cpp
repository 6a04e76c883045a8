/*
 * Finds the sprite for every terrain part of a named tileset and fills gaps from related parts.
 * The constructor walks the `parts` table once and stores a piece for each row, so that later
 * lookups by tile_part are plain indexing. Table and enum therefore have to keep the same order.
 */
#include "bake/rooms/tileset.h"

#include "bake/error.h"

#include <fmt/core.h>

namespace bake {
namespace {

// `twin` is the part that looks the same when mirrored, and `plainer` the one to fall back on
// after that. Either may be left out.
struct part_row {
    std::string_view name;
    std::string_view twin;
    std::string_view plainer;
};

/// In the order of `tile_part`.
constexpr std::array<part_row, tile_part_count> parts{{
    {.name = "fill"},
    {.name = "deep", .plainer = "fill"},
    {.name = "slope_up", .twin = "slope_down"},
    {.name = "slope_down", .twin = "slope_up"},
    {.name = "ceiling_left", .twin = "ceiling_right"},
    {.name = "ceiling_right", .twin = "ceiling_left"},
    {.name = "left", .twin = "right"},
    {.name = "right", .twin = "left"},
    {.name = "bottom"},
    {.name = "top"},
    {.name = "inner_top_left", .twin = "inner_top_right"},
    {.name = "inner_top_right", .twin = "inner_top_left"},
    {.name = "inner_bottom_left", .twin = "inner_bottom_right"},
    {.name = "inner_bottom_right", .twin = "inner_bottom_left"},
    {.name = "under_slope_up", .twin = "under_slope_down"},
    {.name = "under_slope_down", .twin = "under_slope_up"},
    {.name = "corner_top_left", .twin = "corner_top_right"},
    {.name = "corner_top_right", .twin = "corner_top_left"},
    {.name = "corner_bottom_left", .twin = "corner_bottom_right"},
    {.name = "corner_bottom_right", .twin = "corner_bottom_left"},
    {.name = "ledge"},
    {.name = "ledge_left", .twin = "ledge_right", .plainer = "ledge"},
    {.name = "ledge_right", .twin = "ledge_left", .plainer = "ledge"},
    {.name = "ledge_single", .plainer = "ledge"},
    {.name = "prop"},
    {.name = "hanging"},
}};

tile_piece piece_of(const rt::catalogue& art, std::string_view set, std::string_view part,
                    bool mirrored = false) {
    const rt::sprite_id sprite = art.sprite_named(fmt::format("spr_tiles_{}_{}", set, part));
    return {sprite, art.frame_count(sprite), mirrored};
}

} // namespace

tileset::tileset(const rt::catalogue& art, std::string_view name) {
    // Checked first, because a part that is missing later on is not an error but a piece without a
    // sprite.
    if (!exists(art, name)) throw error(fmt::format("there is no tileset with a spr_tiles_{}_fill", name));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        pieces_[i] = piece_of(art, name, parts[i].name);
        // The order sets the preference: without its own sprite, "ledge_left" takes "ledge_right"
        // mirrored, and only then "ledge" unmirrored. Fallbacks aren't followed further, so "deep"
        // tries "fill" and stops.
        if (!pieces_[i].sprite) pieces_[i] = piece_of(art, name, parts[i].twin, true);
        if (!pieces_[i].sprite) pieces_[i] = piece_of(art, name, parts[i].plainer);
    }
}

bool tileset::exists(const rt::catalogue& art, std::string_view name) {
    // Either sprite is enough, so a set made only of ledges counts as a tileset.
    return piece_of(art, name, "fill").sprite || piece_of(art, name, "ledge").sprite;
}

std::string_view name_of(tile_part part) {
    return parts[static_cast<std::size_t>(part)].name;
}

} // namespace bake
