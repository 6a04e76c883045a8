#pragma once

#include "runtime/files/assets.h"
#include "runtime/world/tile_layer.h"

#include <string>
#include <string_view>
#include <vector>

// A map as it was drawn, in world coordinates, before it is cut into rooms.
namespace bake {

inline constexpr int cell_size = rt::tile_layer::cell_size;

/// The values of a room's collision layer.
enum class tile_kind : std::uint8_t {
    air,
    solid,
    ledge,
    slope_down,
    ceiling_left,
    ceiling_right,
    slope_up,
    slick
};

/// Which rooms of a map get a thing, and where.
struct room_scope {
    enum class part { anywhere, core, margin };

    std::vector<std::string> rooms; ///< Names, letters or ranges such as "b-n"; empty for every room.
    part where = part::anywhere;
    bool local = false; ///< In the coordinates of each room instead of the world's.
    double reach = 0;   ///< How far outside a room it may stand and still belong to it.

    bool names(std::string_view room) const;
};

struct room_plan {
    std::string name;
    rt::rect area;
    rt::colour fill = rt::black;
    std::string backdrop;
};

struct terrain_shape {
    enum class action {
        add,   ///< Joins what is there; a ledge fills only air.
        cut,   ///< Takes away.
        paint, ///< Changes only the tileset.
    };

    std::string label; ///< For messages.
    action does = action::add;
    tile_kind kind = tile_kind::solid;
    std::vector<rt::vec2> outline;
    std::string tileset;
    room_scope scope;
};

/// An instance or a prop.
struct map_thing {
    std::string label; ///< For messages.
    std::string name;  ///< The instance's class or the prop's sprite.
    bool is_prop = false;
    rt::vec2 position;
    rt::vec2 size; ///< A side of 0 isn't stretched.
    rt::vec2 scale{1, 1};
    int frame = 0;
    int depth = 0;
    std::vector<rt::property> properties;
    room_scope scope;
    /// A prop with a length in frames plays as a sequence on the room layer named after its map layer.
    int sequence_length = 0;
    std::string layer;
    rt::vec2 motion; ///< Pixels per frame of the sequence.
    double frames_per_step = 1;
};

struct zone_map {
    static constexpr int usual_terrain_depth = 1600;

    double loop = 0; ///< The width after which the world repeats sideways; 0 when it doesn't.
    int terrain_depth = usual_terrain_depth;
    std::vector<room_plan> rooms;
    std::vector<terrain_shape> terrain; ///< Later shapes go over earlier ones.
    std::vector<map_thing> things;
    std::vector<rt::path_asset> paths;

    /// What to add to the coordinates of something in `scope` to get a room's: none for a room outside the
    /// scope, several in a world that loops.
    std::vector<rt::vec2> shifts_into(const room_plan& room, const room_scope& scope) const;
};

/// The room grid: a room's core is one cell of it, and its margins show the neighbours' cores.
inline constexpr rt::rect room_core{480, 288, 2400, 1120};
inline constexpr rt::vec2 usual_room_size{2880, 1408};

/// Where the column and the row in a room's name put its top left in the world.
rt::vec2 grid_corner(std::string_view room);

inline std::vector<rt::vec2> outline_of(const rt::rect& area) {
    return {
        {area.left, area.top}, {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}};
}

} // namespace bake
