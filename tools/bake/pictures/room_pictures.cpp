/*
 * Draws each chosen room from the baked data into a PNG of its full size. The background colour
 * comes first, then the stretched backdrop, then scenery and placements by depth, and last the
 * notes, which must lie on top to be readable. Placements name a class and not a sprite, so both
 * the drawing and the notes rely on the same guess at a sprite. The catalogue and the unpacked
 * pages are loaded once and shared by the rooms, which are drawn in parallel.
 */
#include "bake/pictures/room_pictures.h"

#include "bake/parallel.h"
#include "bake/pictures/canvas.h"
#include "bake/rooms/cutting.h"
#include "runtime/files/data_files.h"

#include <fmt/core.h>

#include <set>

namespace bake {
namespace {

constexpr rt::colour marker = rt::rgb(0x00FF90);
constexpr double faint = 0.4;
constexpr int ruler_step = 320;

/// The sprite named after a class, or else the first whose name starts like that.
const rt::sprite_asset* likely_sprite(const rt::catalogue& art, const std::string& kind) {
    const std::string name = sprite_name_of_class(kind);
    if (const rt::sprite_asset* exact = art.find(art.sprite_named(name))) return exact;
    // The underscore keeps a name from matching a longer word: "spr_door" accepts "spr_door_open"
    // but not "spr_doorbell". Among several matches, the catalogue's order decides.
    for (const rt::sprite_asset& sprite : art.all().sprites)
        if (sprite.name.starts_with(name + '_')) return &sprite;
    return nullptr;
}

// A sprite whose first frame is blank counts as invisible, just like no sprite at all, so annotate
// marks both.
bool is_visible(const rt::sprite_asset* sprite) {
    return sprite && !sprite->frames.front().area.empty();
}

void draw_backdrop(canvas& picture, const rt::room_asset& room, const rt::catalogue& art) {
    const rt::sprite_asset* sky = art.find(room.background.sprite);
    if (!sky) return;
    // Stretches the box over the whole room, each axis by itself. A box 640 wide that starts at
    // -320 gets a scale of 2 in a room 1280 wide, and its origin goes to 640 so that its left edge
    // lands on 0.
    const rt::vec2 scale{room.width / sky->box.width(), room.height / sky->box.height()};
    picture.draw(sky->frames.front(), {-sky->box.left * scale.x, -sky->box.top * scale.y}, scale);
}

void draw_contents(canvas& picture, const rt::room_asset& room, const rt::catalogue& art) {
    // Sorted from the greatest depth down, so things with a smaller depth are painted later and
    // cover the others. The set merges the depths of layers and placements; where both share one,
    // the scenery is drawn first and the placements over it.
    std::set<int, std::greater<>> depths;
    for (const rt::scenery_layer& layer : room.scenery) depths.insert(layer.depth);
    for (const rt::placement& placed : room.placements) depths.insert(placed.depth);
    for (const int depth : depths) {
        for (const rt::scenery_layer& layer : room.scenery) {
            if (layer.depth != depth) continue;
            for (const rt::decal& piece : layer.decals)
                picture.draw(art.find(piece.sprite)->frames[piece.frame], piece.position, piece.scale);
            // A sequence as it stands when the room is entered.
            for (const rt::sequence_asset& sequence : layer.sequences)
                for (const rt::sequence_track& track : sequence.tracks)
                    picture.draw(art.find(track.sprite)->frames.at(track.first_frame), track.start,
                                 track.scale);
        }
        for (const rt::placement& placed : room.placements)
            if (const auto* sprite = placed.depth == depth ? likely_sprite(art, placed.kind) : nullptr)
                picture.draw(sprite->frames.front(), placed.position, placed.scale);
    }
}

/// Names what has no picture, and shows the core and the room's own coordinates.
void annotate(canvas& picture, const rt::room_asset& room, const rt::catalogue& art) {
    for (const rt::placement& placed : room.placements) {
        const rt::sprite_asset* sprite = likely_sprite(art, placed.kind);
        if (is_visible(sprite)) continue;
        // Without a sprite, one cell stands in for the mask, so a placement scaled by 3 and 1 is
        // outlined as three cells side by side.
        const rt::rect mask = sprite ? sprite->mask : rt::rect{0, 0, cell_size, cell_size};
        const rt::vec2 scale = placed.scale;
        // With neither a sprite nor a scale of its own, a placement has no known extent to show,
        // and gets just the cross and the label.
        if (sprite || scale != rt::vec2{1, 1})
            picture.outline(
                rt::rect{mask.left * scale.x, mask.top * scale.y, mask.right * scale.x, mask.bottom * scale.y}
                    .moved(placed.position),
                marker);
        picture.cross(placed.position, marker);
        picture.label(placed.position + rt::vec2{4, 4}, placed.kind);
    }
    // Rooms without tiles get no core outline and no rulers.
    if (room.tiles.empty()) return;
    picture.outline(room_core, rt::white, faint);
    // The rulers skip 0 and stop short of the far edge: a room 1280 wide is labelled at 320, 640
    // and 960.
    for (int x = ruler_step; x < room.width; x += ruler_step)
        picture.label({1.0 * x, 0}, fmt::format("|{}", x));
    for (int y = ruler_step; y < room.height; y += ruler_step)
        picture.label({0, 1.0 * y}, fmt::format("^{}", y));
}

} // namespace

void draw_room_pictures(const path& data, const path& pictures, std::string_view only) {
    const rt::catalogue art = rt::load_catalogue(data);
    std::vector<image> pages;
    // Unpacked before the parallel loop, because the canvases keep a reference to this vector and
    // it must not grow while they draw. The loaded bytes live until the end of the statement, by
    // which time from_texels has copied them.
    for (const rt::atlas_page& page : art.all().pages)
        pages.push_back(from_texels(rt::load_page(data, page).data(), page.width, page.height));
    parallel_for(art.all().rooms.size(), [&](std::size_t number) {
        const rt::room_asset& room = art.all().rooms[number];
        if (room.name.find(only) == std::string::npos) return;
        canvas picture(room.width, room.height, room.background.fill, pages);
        draw_backdrop(picture, room, art);
        draw_contents(picture, room, art);
        annotate(picture, room, art);
        write_file(pictures / (room.name + ".png"), picture.png());
    });
}

} // namespace bake
