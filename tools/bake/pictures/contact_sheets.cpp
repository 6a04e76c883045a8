/*
 * Draws one PNG for each chosen drawing that has sprites, showing their frames in captioned grids.
 * Each sprite is first measured as a panel, flow then gives the panels their places and the sheet
 * its size, and only then is the canvas made and painted. Drawings are handled in parallel, and
 * finished sheets go through the cache, so an unchanged drawing need not be baked or painted
 * again.
 */
#include "bake/pictures/contact_sheets.h"

#include "bake/art/sprites.h"
#include "bake/error.h"
#include "bake/parallel.h"
#include "bake/pictures/canvas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double usual_width = 1600;
constexpr double gap = 6;
constexpr double small_sprite = 48; ///< Sprites up to this size are shown doubled.
constexpr rt::colour ground = rt::rgb(0x77729C);
constexpr rt::colour box_ground = rt::rgb(0x8682AC);
constexpr rt::colour mask_mark = rt::rgb(0x00FF90);
constexpr rt::colour origin_mark = rt::rgb(0xFF2020);

/// A sprite's caption over a grid of its frames.
struct panel {
    // Points into the baked bundle, which must outlive the panel.
    const rt::sprite_asset* sprite = nullptr;
    std::string caption;
    double zoom = 1;
    rt::vec2 cell;
    int columns = 1;
    // Holds only a size, with its corner at 0, 0, until flow moves it into place.
    rt::rect area;
};

// Measures the panel without placing it. A 40x30 sprite with 25 frames is doubled, so its cells
// are 82x62, margin included; 1588 / 82 allows 19 columns, which makes 2 rows and an area 1558
// wide and 139 high. The sprite needs at least one frame, because std::clamp requires an upper
// bound no lower than 1.
panel panel_of(const rt::sprite_asset& sprite) {
    const int frames = static_cast<int>(sprite.frames.size());
    panel result{&sprite, fmt::format("{} {}x{}", sprite.name, sprite.box.width(), sprite.box.height())};
    result.zoom = std::max(sprite.box.width(), sprite.box.height()) <= small_sprite ? 2 : 1;
    if (result.zoom > 1) result.caption += " (x2)";
    result.cell = {std::ceil(sprite.box.width() * result.zoom) + 2,
                   std::ceil(sprite.box.height() * result.zoom) + 2};
    result.columns = std::clamp(static_cast<int>((usual_width - 2 * gap) / result.cell.x), 1, frames);
    const int rows = (frames + result.columns - 1) / result.columns;
    // Measured after the zoom note is added, so that a long caption over a narrow grid still
    // widens the panel.
    const double caption_width = canvas::letter_width * static_cast<double>(result.caption.size());
    result.area = {0, 0, std::max(result.columns * result.cell.x, caption_width),
                   canvas::label_height + rows * result.cell.y};
    return result;
}

/// Sets the panels out like words on a page, and returns the page's size.
rt::vec2 flow(std::vector<panel>& panels) {
    rt::vec2 pen{gap, gap};
    rt::vec2 size;
    for (panel& next : panels) {
        // Panels 900 and 800 wide don't share a line: the second would start at 912 and end at
        // 1712. A panel already at the left edge stays there however wide it is, since a new line
        // would give it no more room.
        if (pen.x > gap && pen.x + next.area.width() > usual_width) pen = {gap, size.y};
        next.area = next.area.moved(pen);
        pen.x = next.area.right + gap;
        // The height includes the gap below the lowest panel so far, so it is also where the next
        // line starts.
        size = {std::max(size.x, pen.x), std::max(size.y, next.area.bottom + gap)};
    }
    return size;
}

void draw_panel(canvas& sheet, const panel& shown) {
    const rt::sprite_asset& sprite = *shown.sprite;
    const auto zoomed = [&](const rt::rect& area) {
        return rt::rect{area.left * shown.zoom, area.top * shown.zoom, area.right * shown.zoom,
                        area.bottom * shown.zoom};
    };
    const rt::rect box = zoomed(sprite.box);
    sheet.label({shown.area.left, shown.area.top}, shown.caption);
    for (int frame = 0; frame < std::ssize(sprite.frames); ++frame) {
        const auto [row, column] = std::div(frame, shown.columns);
        // The box is measured from the sprite's origin, so its left and top are taken off to put
        // its corner at the cell's corner. With a zoomed box starting at -40, the origin lies 40
        // to the right of the cell's edge.
        const rt::vec2 origin{shown.area.left + column * shown.cell.x - box.left,
                              shown.area.top + canvas::label_height + row * shown.cell.y - box.top};
        sheet.fill(box.moved(origin), box_ground);
        sheet.draw(sprite.frames[frame], origin, {shown.zoom, shown.zoom});
        // The mask and the origin belong to the sprite as a whole, so the first frame alone shows
        // them.
        if (frame > 0) continue;
        if (sprite.mask != sprite.box) sheet.outline(zoomed(sprite.mask).moved(origin), mask_mark);
        sheet.cross(origin, origin_mark);
    }
}

std::string sheet_of(const bundle& baked) {
    std::vector<image> pages = baked.pages();
    std::vector<panel> panels;
    for (const rt::sprite_asset& sprite : baked.lists.sprites) panels.push_back(panel_of(sprite));
    const rt::vec2 size = flow(panels);
    canvas sheet(static_cast<int>(size.x), static_cast<int>(size.y), ground, pages);
    for (const panel& shown : panels) draw_panel(sheet, shown);
    return sheet.png();
}

} // namespace

void draw_contact_sheets(const workshop& shop, const path& sheets, std::string_view only) {
    const path art = shop.assets / "art";
    const std::vector<path> files = files_under(art, ".svg");
    parallel_for(files.size(), [&](std::size_t i) {
        path name = files[i].lexically_relative(art);
        if (name.string().find(only) == std::string::npos) return;
        within(files[i].string(), [&] {
            const drawing source(files[i]);
            if (source.sprites().empty()) return;
            // The key covers the sheet's own revision, the sprites' revision and the drawing. A
            // change to the layout or the marks here needs a new sheet revision, or sheets cached
            // under the old key would still be used.
            const std::string key = digest({"sheet 1", sprites_revision, source.fingerprint()});
            write_file(sheets / name.replace_extension(".png"),
                       shop.results.get(key, [&] { return sheet_of(bake_drawing(source, shop.results)); }));
        });
    });
}

} // namespace bake
