/*
 * Turns the text of a Tiled map into a zone_map. The walk goes down the XML tree, adding each
 * layer's offset to its parent's and nesting its settings inside the inherited ones. Tile layers
 * give one square of terrain per filled cell, while objects are sorted by their class into rooms,
 * paths, terrain or things. Terrain is appended in document order, which matters because later
 * shapes go over earlier ones. Faults throw as they are met, and the check between rooms runs last
 * because it needs the whole list.
 */
#include "bake/rooms/tiled.h"

#include "bake/error.h"
#include "bake/id_headers.h"
#include "bake/rooms/map_settings.h"
#include "bake/rooms/rows.h"
#include "bake/text.h"
#include "bake/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

using action = terrain_shape::action;

// Fallbacks for things whose settings give no depth; the usual terrain depth, 1600, lies between
// the two.
constexpr int usual_instance_depth = 1400;
constexpr int usual_prop_depth = 1700;
constexpr const char* usual_tileset = "plain";

struct terrain_class {
    std::string_view name;
    action does;
    tile_kind kind;
};

// A class missing from this table is no error: unless it is "room" or "paths", add_object hands it
// to add_things, which takes it for a prop or an instance's class.
constexpr std::array<terrain_class, 5> terrain_classes{{{"solid", action::add, tile_kind::solid},
                                                        {"slick", action::add, tile_kind::slick},
                                                        {"ledge", action::add, tile_kind::ledge},
                                                        {"cut", action::cut, tile_kind::solid},
                                                        {"paint", action::paint, tile_kind::solid}}};

/// An object's figure in world coordinates.
struct figure {
    // Empty for a polyline or polygon without a width and height, which is how places_of tells a
    // drawn line from an ellipse.
    rt::rect area;
    std::vector<rt::vec2> line; ///< Of a polyline, polygon or ellipse; the last two end where they start.
};

figure figure_of(pugi::xml_node object, rt::vec2 offset) {
    // The sums below take the box as upright and x, y as its top left, but Tiled anchors a tile
    // object at its bottom left.
    if (number_of(object, "rotation") != 0 || object.attribute("gid"))
        throw error("turned objects and tile objects aren't supported");
    const rt::vec2 corner = offset + rt::vec2{number_of(object, "x"), number_of(object, "y")};
    figure result{rt::rect{0, 0, number_of(object, "width"), number_of(object, "height")}.moved(corner)};
    if (object.child("ellipse")) result.line = ring_in(result.area);
    const pugi::xml_node polygon = object.child("polygon");
    if (const pugi::xml_node points = polygon ? polygon : object.child("polyline")) {
        // Points are relative to the object: at (32, 64), the points "0,0 16,0" become (32, 64)
        // and (48, 64).
        const std::vector<double> numbers = to_numbers(value_of(points, "points"));
        // The loop below reads pairs, so an odd count would run past the end.
        if (numbers.size() < 4 || numbers.size() % 2 != 0)
            throw error("expected at least two points \"x,y\"");
        for (std::size_t i = 0; i < numbers.size(); i += 2)
            result.line.push_back(corner + rt::vec2{numbers[i], numbers[i + 1]});
        // Tiled doesn't write a polygon's closing point. Repeating the first one lets places_of
        // recognise a closed line.
        if (polygon) result.line.push_back(result.line.front());
    }
    return result;
}

void check_on_grid(const std::vector<rt::vec2>& points) {
    // fmod keeps the sign, but a remainder of -0 still equals 0, so grid points left of or above
    // the origin pass.
    for (const rt::vec2 point : points)
        if (std::fmod(point.x, cell_size) != 0 || std::fmod(point.y, cell_size) != 0)
            throw error(fmt::format("({}, {}) is off the {} px grid", point.x, point.y, cell_size));
}

rt::colour to_colour(const std::string& text) {
    constexpr std::size_t digits = 6; // Tiled puts an alpha in front of them.
    // At least six hex digits must follow the #, which the substr and stoul below rely on.
    // "#000032" and "#ff000032" give the same colour.
    if (text.size() <= digits || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw error(fmt::format("\"{}\" is not a colour like #000032", text));
    return rt::rgb(std::stoul(text.substr(text.size() - digits), nullptr, 16));
}

room_plan room_of(pugi::xml_node object, const figure& drawn, const map_settings& settings) {
    // Worked out even for a room with a position of its own, so that a name of the wrong form
    // throws here, under this object's label.
    const rt::vec2 cell = grid_corner(settings.title());
    // One attribute is enough: with x alone, y is just the layer's offset. With neither, the room
    // takes its grid cell and the layer's offset plays no part.
    const bool placed = object.attribute("x") || object.attribute("y");
    const rt::vec2 corner = placed ? rt::vec2{drawn.area.left, drawn.area.top} : cell;
    check_on_grid({corner});
    const rt::rect size{0, 0, number_of(object, "width", usual_room_size.x),
                        number_of(object, "height", usual_room_size.y)};
    if (size.empty()) throw error("the room has no area");
    return {settings.title(), size.moved(corner), to_colour(settings.text("backdrop_colour", "#000000")),
            settings.text("backdrop")};
}

terrain_shape terrain_of(const terrain_class& sort, figure drawn, const map_settings& settings,
                         const std::string& label) {
    // A ledge may be drawn flat. A box 160 wide and 0 high becomes one cell high, which has to
    // happen before the test for an empty area.
    if (sort.kind == tile_kind::ledge && drawn.area.height() == 0) drawn.area.bottom += cell_size;
    if (drawn.line.empty() && drawn.area.empty())
        throw error("terrain needs a width and a height, or a polygon");
    const std::vector<rt::vec2> outline = drawn.line.empty() ? outline_of(drawn.area) : drawn.line;
    check_on_grid(outline);
    // The modulo joins the last point to the first, so an open polyline is closed as well. A
    // polygon already ends where it starts, so its last leg has no length and passes.
    for (std::size_t end = 0; end < outline.size(); ++end) {
        const rt::vec2 leg = outline[end] - outline[(end + 1) % outline.size()];
        // A leg of (64, -64) passes, while one of (64, 32) is neither level, upright nor diagonal.
        if (leg.x != 0 && leg.y != 0 && std::abs(leg.x) != std::abs(leg.y))
            throw error(fmt::format("the edge from ({}, {}) isn't level, upright or at 45 degrees",
                                    outline[end].x, outline[end].y));
    }
    return {label, sort.does, sort.kind, outline, settings.text("tileset", usual_tileset), settings.scope()};
}

std::vector<rt::vec2> places_of(const figure& drawn, const map_settings& settings) {
    // A box gives its top left corner, or places across its area when there is a step.
    if (drawn.line.empty()) {
        if (settings.has("step")) return step_across(drawn.area, settings.number("step", 0));
        return {{drawn.area.left, drawn.area.top}};
    }
    std::vector<rt::vec2> line = drawn.line;
    // The line is bent before it is divided, so count and step work along the arc. A count wins
    // over a step.
    if (settings.has("arc")) line = arched(line, settings.number("arc", 0));
    if (settings.has("count")) return spread_along(line, settings.integer("count", 0));
    if (settings.has("step")) return step_along(line, settings.number("step", 0));
    // The points of an arc or an ellipse are calculated, not drawn, so they can't serve as places
    // by themselves. An ellipse is known here by having both a line and an area.
    if (settings.has("arc") || !drawn.area.empty()) throw error("an arc or a ring needs a count or a step");
    // Without this, a closed line would get two things on its first point: a triangle holds four
    // points but gives three places.
    if (line.front() == line.back()) line.pop_back();
    return line;
}

/// A polyline that something follows. Its name is its id. Its points keep the numbers of the group that it is
/// drawn in: in a room's group, offset to the room's corner, they are that room's own positions.
rt::path_asset path_of(pugi::xml_node object, const map_settings& settings) {
    if (!object.child("polyline")) throw error("a path is a polyline");
    check_name(path_ids, settings.title());
    // Read again with no offset, unlike the figure that add_object has made, so that the layer's
    // offset stays out of the points.
    return {settings.title(), figure_of(object, {}).line};
}

void add_things(zone_map& map, const figure& drawn, const map_settings& settings, const std::string& label,
                const std::string& layer) {
    const bool is_prop = settings.text("class") == "prop";
    // Only a box that holds a single thing stretches it. With a step the box is the area to fill,
    // and the things keep a size of 0.
    const bool stretched = drawn.line.empty() && !settings.has("step");
    // Serves whichever axis has no scale of its own: a scale of 2 with a scale_x of 3 gives {3,
    // 2}.
    const double scale = settings.number("scale", 1);
    map_thing thing{
        .label = label,
        .name = is_prop ? settings.title() : settings.text("class"),
        .is_prop = is_prop,
        .size = stretched ? rt::vec2{drawn.area.width(), drawn.area.height()} : rt::vec2{},
        .scale = {settings.number("scale_x", scale), settings.number("scale_y", scale)},
        .frame = settings.integer("frame", 0),
        .depth = settings.integer("depth", is_prop ? usual_prop_depth : usual_instance_depth),
        .properties = settings.passed_on(),
        .scope = settings.scope(),
        .sequence_length = settings.integer("sequence", 0),
        .layer = layer,
        .motion = {settings.number("motion_x", 0), settings.number("motion_y", 0)},
        .frames_per_step = settings.number("frames_per_step", 1),
    };
    // A length of 0, the default, means no sequence, so instances pass.
    if (thing.sequence_length < 0 || (thing.sequence_length > 0 && !is_prop))
        throw error("only a prop plays as a sequence, of one frame or more");
    if (thing.name.empty()) throw error(is_prop ? "a prop's name is its sprite" : "the object has no class");
    // The thing is a template: each place gets a copy that differs only in its position.
    for (const rt::vec2 place : places_of(drawn, settings)) map.things.emplace_back(thing).position = place;
}

void add_object(zone_map& map, pugi::xml_node object, rt::vec2 offset, const map_settings& layer) {
    // Uses the raw x and y, without the layer's offset, so that a message shows the numbers stored
    // in the map.
    const std::string label =
        fmt::format("layer {}: {} {} at ({}, {})", layer.title(), layer.inside(object).text("class"),
                    value_of(object, "name"), value_of(object, "x"), value_of(object, "y"));
    within(label, [&] {
        const map_settings settings = layer.inside(object);
        const figure drawn = figure_of(object, offset);
        const auto sort = std::ranges::find(terrain_classes, settings.text("class"), &terrain_class::name);
        if (settings.text("class") == "room")
            map.rooms.push_back(room_of(object, drawn, settings));
        else if (settings.text("class") == "paths")
            map.paths.push_back(path_of(object, settings));
        else if (sort != terrain_classes.end())
            map.terrain.push_back(terrain_of(*sort, drawn, settings, label));
        else
            add_things(map, drawn, settings, label, layer.title());
    });
}

/// A block of a tile layer, whose numbers are the tile kinds.
void add_tiles(zone_map& map, std::string_view csv, rt::vec2 corner, int columns, const map_settings& layer) {
    const std::vector<double> kinds = to_numbers(csv);
    // The rows follow from the width alone, not from line breaks in the CSV. A missing width reads
    // as 0 and is stopped before it can divide.
    if (columns < 1 || kinds.size() % columns != 0)
        throw error("the tiles don't fill rows of the given width");
    check_on_grid({corner});
    for (int place = 0; place < std::ssize(kinds); ++place) {
        // Air adds no shape, so an empty cell leaves earlier terrain as it is.
        if (kinds[place] == 0) continue;
        // The highest kind is 7. A tile flipped in Tiled has flags in its top bits, so it is
        // refused too.
        if (kinds[place] < 0 || kinds[place] > static_cast<int>(tile_kind::slick))
            throw error(fmt::format("{} is not a tile kind", kinds[place]));
        // With 10 columns, place 23 is row 2, column 3: three cells right of the corner and two
        // down.
        const auto [row, column] = std::div(place, columns);
        const rt::rect cell = rt::rect{0, 0, cell_size, cell_size}.moved(
            corner + rt::vec2{1.0 * column, 1.0 * row} * cell_size);
        map.terrain.push_back({"layer " + layer.title(), action::add,
                               static_cast<tile_kind>(static_cast<int>(kinds[place])), outline_of(cell),
                               layer.text("tileset", usual_tileset), layer.scope()});
    }
}

void add_tile_layer(zone_map& map, pugi::xml_node layer, rt::vec2 offset, const map_settings& settings) {
    const pugi::xml_node data = layer.child("data");
    if (value_of(data, "encoding") != "csv") throw error("tiles must be stored as CSV");
    // A finite map keeps one block as wide as the layer. An infinite one keeps chunks, each with
    // its own width and a position counted in cells, hence the cell_size below.
    if (!data.child("chunk"))
        add_tiles(map, data.child_value(), offset, layer.attribute("width").as_int(), settings);
    for (const pugi::xml_node chunk : data.children("chunk"))
        add_tiles(map, chunk.child_value(),
                  offset + rt::vec2{number_of(chunk, "x"), number_of(chunk, "y")} * cell_size,
                  chunk.attribute("width").as_int(), settings);
}

void add_layers(zone_map& map, pugi::xml_node parent, rt::vec2 parent_offset, const map_settings& inherited) {
    for (const pugi::xml_node layer : parent) {
        const map_settings settings = inherited.inside(layer);
        // Offsets add up through nested groups: a layer at 32 in a group at 64 lies at 96.
        const rt::vec2 offset =
            parent_offset + rt::vec2{number_of(layer, "offsetx"), number_of(layer, "offsety")};
        if (is(layer, "group")) add_layers(map, layer, offset, settings);
        if (is(layer, "layer"))
            within("layer " + settings.title(), [&] { add_tile_layer(map, layer, offset, settings); });
        // Needs no test of the tag, since a child without objects of its own gives an empty loop.
        for (const pugi::xml_node object : layer.children("object"))
            add_object(map, object, offset, settings);
    }
}

/// Rooms that share ground are joined by seamless gates, which move the dreamer by exactly one grid cell.
void check_neighbours(const std::vector<room_plan>& rooms) {
    // How far a room lies from its grid cell. Overlapping rooms may be moved off their cells, but
    // only by the same amount.
    const auto displacement = [](const room_plan& room) {
        return rt::vec2{room.area.left, room.area.top} - grid_corner(room.name);
    };
    for (const room_plan& room : rooms)
        for (const room_plan& other : rooms)
            if (room.area.overlaps(other.area) && displacement(room) != displacement(other))
                throw error(fmt::format("{}: overlaps {}, but they don't lie as their columns and rows say",
                                        room.name, other.name));
}

} // namespace

zone_map read_tiled_map(std::string_view text) {
    const pugi::xml_document document = parse_xml(text);
    const map_settings settings = map_settings().inside(document.child("map"));
    zone_map map{.loop = settings.number("loop", 0),
                 .terrain_depth = settings.integer("terrain_depth", zone_map::usual_terrain_depth)};
    // shifts_into moves copies by this width, so a width off the grid would take their terrain off
    // it too.
    within("loop", [&] { check_on_grid({{map.loop, 0}}); });
    add_layers(map, document.child("map"), {}, settings);
    if (map.rooms.empty()) throw error("the map has no room");
    check_neighbours(map.rooms);
    return map;
}

} // namespace bake
