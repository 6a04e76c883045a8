/*
 * Reads order.txt, which fixes each room's number, then cuts the Tiled maps in parallel and puts
 * their rooms in place by name. Rooms that no map draws are made afterwards from the floor,
 * tileset and backdrop in their row. The parallel steps write only to slots of their own, and the
 * merge between them runs on one thread, so its checks for duplicates need no lock. An empty name
 * marks a slot that isn't filled yet.
 */
#include "bake/rooms/rooms.h"

#include "bake/error.h"
#include "bake/id_headers.h"
#include "bake/parallel.h"
#include "bake/rooms/cutting.h"
#include "bake/rooms/tiled.h"
#include "bake/text.h"

#include <algorithm>

namespace bake {
namespace {

/// A row of order.txt. Only a plain room needs more than the name.
struct listed_room {
    std::string name;
    int floor = 0;
    std::string tileset;
    std::string backdrop;
};

std::vector<listed_room> read_order(std::string_view text) {
    std::vector<listed_room> rooms;
    for_each_row(text, [&](std::string_view row, int) {
        // What follows a # is dropped, and a row with no words left is skipped.
        const std::vector<std::string> words = split(row.substr(0, row.find('#')));
        if (words.size() == 1)
            rooms.push_back({words[0]});
        else if (words.size() == 4)
            rooms.push_back({words[0], to_integer(words[1]), words[2], words[3]});
        else if (!words.empty())
            throw error("expected a room's name, alone or with a floor, a tileset and a backdrop");
    });
    check_distinct(names_of(rooms));
    return rooms;
}

/// A hall with a level floor, a little wider than the core, since dreams are entered at the core's edge.
zone_map plain_room(const listed_room& room) {
    constexpr double elbow_room = 3 * cell_size;
    constexpr double ceiling = 2 * cell_size;
    // A row with just a name is fine while some map draws the room; it fails only here.
    if (room.tileset.empty()) throw error("no map draws it, and it has no floor to be a plain room");
    const rt::rect whole{0, 0, usual_room_size.x, usual_room_size.y};
    // The floor is used unscaled as the hall's lower edge, so order.txt gives it in pixels from
    // the room's top and not in cells.
    const rt::rect hall{room_core.left - elbow_room, ceiling, room_core.right + elbow_room, 1.0 * room.floor};
    // The order matters: the walls fill the whole room, then the hall is cut out of them. The cut
    // needs no tileset, since the cells that remain keep the walls'.
    return {.rooms = {{.name = room.name, .area = whole, .backdrop = room.backdrop}},
            .terrain = {{.label = "its walls", .outline = outline_of(whole), .tileset = room.tileset},
                        {.does = terrain_shape::action::cut, .outline = outline_of(hall)}}};
}

} // namespace

baked_maps bake_maps(const path& maps, const rt::catalogue& art) {
    const std::string order_file = maps / "order.txt";
    const std::vector<listed_room> listed =
        within(order_file, [&] { return read_order(read_file(order_file)); });
    const std::vector<std::string> order = names_of(listed);

    const std::vector<path> files = files_under(maps, ".tmx");
    std::vector<std::vector<rt::room_asset>> drawn(files.size());
    std::vector<std::vector<rt::path_asset>> lines(files.size());
    parallel_for(files.size(), [&](std::size_t i) {
        within(files[i].string(), [&] {
            zone_map map = read_tiled_map(read_file(files[i]));
            drawn[i] = cut_rooms(map, art, order);
            lines[i] = std::move(map.paths);
        });
    });

    baked_maps baked{.rooms = std::vector<rt::room_asset>(order.size())};
    std::vector<rt::room_asset>& rooms = baked.rooms;
    // Goes by the order of `files`, whichever thread finished first.
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (rt::room_asset& room : drawn[i]) {
            // An unknown name gives `order.size()`, which must be ruled out before `rooms[number]`
            // is read.
            const std::size_t number = std::ranges::find(order, room.name) - order.begin();
            if (number == order.size()) throw error(files[i].string(), room.name, "it isn't in order.txt");
            if (!rooms[number].name.empty()) throw error(files[i].string(), room.name, "it is drawn twice");
            rooms[number] = std::move(room);
        }
        for (rt::path_asset& line : lines[i]) {
            if (std::ranges::find(baked.paths, line.name, &rt::path_asset::name) != baked.paths.end())
                throw error(files[i].string(), line.name, "another path has that name");
            baked.paths.push_back(std::move(line));
        }
    }
    parallel_for(rooms.size(), [&](std::size_t number) {
        if (!rooms[number].name.empty()) return;
        rooms[number] = within(order_file, [&] {
            const zone_map map = within(order[number], [&] { return plain_room(listed[number]); });
            return cut_rooms(map, art, order).front();
        });
    });
    return baked;
}

} // namespace bake
