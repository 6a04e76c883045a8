/*
 * Builds a bare room for each plan of a map, with its terrain and art, then copies the map's
 * things into those rooms. A thing is fitted once, which settles its position, scale, extent and
 * room numbers, and is then tested against each room under each shift that the map gives. So one
 * thing can end up in several rooms, or more than once in the same room. Terrain art and props
 * share the scenery layers, which are pruned and sorted only when all things are in.
 */
#include "bake/rooms/cutting.h"

#include "bake/error.h"
#include "bake/rooms/terrain_art.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {
namespace {

rt::sprite_id required_sprite(const rt::catalogue& art, std::string_view name) {
    const rt::sprite_id sprite = art.sprite_named(name);
    if (!sprite) throw error(fmt::format("there is no sprite {}", name));
    return sprite;
}

/// A prop's box or an instance's mask: what a size stretches. A class without a sprite counts as one tile.
rt::rect shape_of(const map_thing& thing, const rt::catalogue& art) {
    if (thing.is_prop) return art.find(required_sprite(art, thing.name))->box;
    const rt::sprite_asset* sprite = art.find(art.sprite_named(sprite_name_of_class(thing.name)));
    return sprite ? sprite->mask : rt::rect{0, 0, cell_size, cell_size};
}

/// Makes the span from `low` to `high` fill `size` from `position` on; a negative scale stays mirrored.
void stretch(double& position, double& scale, double size, double low, double high) {
    // Size 0 leaves the position and the scale as the map gave them, even for an empty mask.
    if (size == 0) return;
    if (high == low) throw error("its sprite's mask is empty, so it can't be stretched");
    // Only the old scale's sign survives. With a span from 4 to 12, a size of 16 and a position of
    // 100, the scale becomes 2 and the position 92, so the span covers 100 to 116. Mirrored, the
    // scale is -2 and the position 124, which covers the same stretch.
    scale = (scale < 0 ? -size : size) / (high - low);
    position -= std::min(low * scale, high * scale);
}

/// A thing ready to be copied into rooms.
struct fitted_thing {
    map_thing thing;
    rt::rect extent; ///< It belongs to the rooms that this overlaps.
};

fitted_thing fit(map_thing thing, const rt::catalogue& art, const std::vector<std::string>& order) {
    const rt::rect shape = shape_of(thing, art);
    // Taken before `stretch` moves the position, since the map's box starts at the unmoved one. It
    // is at least 1 wide and high, so a thing without a size still has an extent.
    rt::rect extent =
        rt::rect{0, 0, std::max(thing.size.x, 1.0), std::max(thing.size.y, 1.0)}.moved(thing.position);
    stretch(thing.position.x, thing.scale.x, thing.size.x, shape.left, shape.right);
    stretch(thing.position.y, thing.scale.y, thing.size.y, shape.top, shape.bottom);
    if (thing.is_prop) {
        if (thing.frame < 0 || thing.frame >= art.frame_count(art.sprite_named(thing.name)))
            throw error(fmt::format("the sprite has no frame {}", thing.frame));
        // A negative scale swaps the ends, so they are put in order again. A prop's extent comes
        // from its stretched box because its size may be 0.
        const auto [left, right] = std::minmax({shape.left * thing.scale.x, shape.right * thing.scale.x});
        const auto [top, bottom] = std::minmax({shape.top * thing.scale.y, shape.bottom * thing.scale.y});
        extent = rt::rect{left, top, right, bottom}.moved(thing.position);
    }
    for (rt::property& setting : thing.properties) {
        if (!setting.value.starts_with("rm_")) continue;
        const auto room = std::ranges::find(order, setting.value);
        if (room == order.end()) throw error(fmt::format("there is no room {}", setting.value));
        // The instance gets a number instead of a name: the first room of `order` becomes "0".
        setting.value = std::to_string(room - order.begin());
    }
    const double reach = thing.scope.reach;
    return {std::move(thing),
            {extent.left - reach, extent.top - reach, extent.right + reach, extent.bottom + reach}};
}

// Core or margin is decided by the position alone, which `stretch` may have moved. A local thing
// skips the overlap test, so its extent and reach don't matter here.
bool belongs(const fitted_thing& fitted, rt::vec2 shift, const room_plan& room) {
    const room_scope::part where = fitted.thing.scope.where;
    if (where != room_scope::part::anywhere &&
        room_core.contains(fitted.thing.position + shift) != (where == room_scope::part::core))
        return false;
    return fitted.thing.scope.local ||
           fitted.extent.moved(shift).overlaps({0, 0, room.area.width(), room.area.height()});
}

void add_thing(rt::room_asset& room, const map_thing& thing, rt::vec2 shift) {
    if (!thing.is_prop) {
        room.placements.push_back(
            {thing.name, thing.position + shift, thing.scale, thing.depth, thing.properties});
        return;
    }
    // Only sequences name their layer, so still props of one depth share a layer with the terrain art.
    const std::string name = thing.sequence_length > 0 ? thing.layer : std::string();
    auto layer = std::ranges::find_if(room.scenery, [&](const rt::scenery_layer& each) {
        return each.depth == thing.depth && each.name == name;
    });
    if (layer == room.scenery.end()) layer = room.scenery.insert(layer, {.depth = thing.depth, .name = name});
    // No lookup is needed, as `fit` has already thrown for a prop whose sprite the catalogue
    // lacks.
    const rt::sprite_id sprite{rt::name_hash(thing.name)};
    if (thing.sequence_length == 0) {
        layer->decals.push_back({sprite, thing.frame, thing.position + shift, thing.scale});
        return;
    }
    layer->sequences.push_back(
        {thing.sequence_length,
         {{sprite, thing.position + shift, thing.motion, thing.scale, thing.frame, thing.frames_per_step}}});
}

rt::room_asset bare_room(const zone_map& map, const room_plan& plan, const rt::catalogue& art) {
    rt::room_asset room{.name = plan.name,
                        .width = static_cast<int>(plan.area.width()),
                        .height = static_cast<int>(plan.area.height()),
                        .background = {plan.fill}};
    if (!plan.backdrop.empty()) room.background.sprite = required_sprite(art, plan.backdrop);
    // Without terrain the room keeps its default columns and tiles, and starts without scenery.
    if (map.terrain.empty()) return room;
    const terrain ground(map, plan);
    room.columns = ground.columns();
    room.tiles = ground.kinds();
    room.scenery = dress_terrain(ground, map, plan, art);
    return room;
}

} // namespace

std::vector<rt::room_asset> cut_rooms(const zone_map& map, const rt::catalogue& art,
                                      const std::vector<std::string>& order) {
    std::vector<rt::room_asset> rooms;
    // Keeps the order of `map.rooms`, because the loop below pairs `rooms[i]` with `map.rooms[i]`.
    for (const room_plan& plan : map.rooms)
        rooms.push_back(within(plan.name, [&] { return bare_room(map, plan, art); }));
    for (const map_thing& thing : map.things) {
        const fitted_thing fitted = within(thing.label, [&] { return fit(thing, art, order); });
        bool placed = false;
        for (std::size_t i = 0; i < rooms.size(); ++i)
            for (const rt::vec2 shift : map.shifts_into(map.rooms[i], thing.scope)) {
                if (!belongs(fitted, shift, map.rooms[i])) continue;
                add_thing(rooms[i], fitted.thing, shift);
                placed = true;
            }
        if (!placed) throw error(fmt::format("{}: it stands in no room", thing.label));
    }
    for (rt::room_asset& room : rooms) {
        // `dress_terrain` returns both of its layers even when they are empty, and only now is it
        // certain that no prop has joined them.
        std::erase_if(room.scenery, [](const rt::scenery_layer& layer) {
            return layer.decals.empty() && layer.sequences.empty();
        });
        // The greatest depth comes first. The sort is stable, so a terrain layer stays ahead of
        // the layers that things added at its depth.
        std::ranges::stable_sort(room.scenery, std::greater{}, &rt::scenery_layer::depth);
    }
    return rooms;
}

std::string sprite_name_of_class(std::string name) {
    // Each ending is tried once, in this order: door_tracked_spawner gives spr_door, but
    // door_spawner_tracked gives spr_door_spawner.
    for (const std::string_view ending : {"_spawner", "_tracked", "_untracked", "_exploration"})
        if (name.ends_with(ending)) name.resize(name.size() - ending.size());
    return "spr_" + name;
}

} // namespace bake
