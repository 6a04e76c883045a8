#include "runtime/drawing/canvas.h"
#include "runtime/files/assets.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace rt {
namespace {

/// Null when there is nothing to draw.
const picture* frame_of(const sprite_asset* asset, double frame) {
    if (asset == nullptr || asset->frames.empty()) return nullptr;
    const auto count = static_cast<int>(asset->frames.size());
    // Within the sprite's frames, truncating floors, and costs less.
    int index = frame >= 0 && frame < count ? static_cast<int>(frame) : floor_to_int(frame);
    // A frame wraps by itself as it advances, so it seldom needs wrapping here, and division is dear.
    if (index < 0 || index >= count) index = (index % count + count) % count;
    const picture& found = asset->frames[static_cast<std::size_t>(index)];
    return found.area.empty() ? nullptr : &found;
}

/// What `part` of `from` becomes when `from` is stretched over `to`.
rect mapped(const rect& part, const rect& from, const rect& to) {
    const vec2 factor{to.width() / from.width(), to.height() / from.height()};
    return {to.left + (part.left - from.left) * factor.x, to.top + (part.top - from.top) * factor.y,
            to.left + (part.right - from.left) * factor.x, to.top + (part.bottom - from.top) * factor.y};
}

} // namespace

void canvas::add_placed(texture_ref texture, rect texels, rect area, vec2 at, const sprite_style& style,
                        bool opaque) {
    if (area.empty()) return;
    // Unscaled pictures sit on whole pixels: they stay crisp, and tiles meet without seams.
    if (style.angle == 0 && std::abs(style.scale.x) == 1 && std::abs(style.scale.y) == 1) at = snapped(at);
    quad piece{corners_of(area), style.tint, style.alpha, texture, texels, opaque};
    if (style.angle == 0) {
        // Each side once, by the same sums as a turned corner's: most pictures, and every particle, are
        // upright.
        const double left = area.left * style.scale.x + at.x;
        const double right = area.right * style.scale.x + at.x;
        const double top = area.top * style.scale.y + at.y;
        const double bottom = area.bottom * style.scale.y + at.y;
        piece.corners = {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    } else {
        for (vec2& corner : piece.corners)
            corner = rotated({corner.x * style.scale.x, corner.y * style.scale.y}, style.angle) + at;
    }
    add(piece);
}

void canvas::sprite(sprite_id id, double frame, vec2 at, const sprite_style& style) {
    looked_up_sprite(assets_.find(id), frame, at, style);
}

void canvas::looked_up_sprite(const sprite_asset* asset, double frame, vec2 at, const sprite_style& style) {
    if (const picture* image = frame_of(asset, frame))
        add_placed(texture_ref::of_page(image->page), image->texels, image->area, at, style, image->opaque);
}

void canvas::sprite_stretched(sprite_id id, double frame, rect where, const sprite_style& style) {
    const sprite_asset* asset = assets_.find(id);
    if (const picture* image = frame_of(asset, frame))
        add({corners_of(mapped(image->area, asset->box, where)), style.tint, style.alpha,
             texture_ref::of_page(image->page), image->texels, image->opaque});
}

void canvas::sprite_part(sprite_id id, double frame, rect part, vec2 at, const sprite_style& style) {
    const sprite_asset* asset = assets_.find(id);
    const picture* image = frame_of(asset, frame);
    if (image == nullptr) return;
    part = part.moved({asset->box.left, asset->box.top});
    const rect shown{std::max(part.left, image->area.left), std::max(part.top, image->area.top),
                     std::min(part.right, image->area.right), std::min(part.bottom, image->area.bottom)};
    add_placed(texture_ref::of_page(image->page), mapped(shown, image->area, image->texels),
               shown.moved({-part.left, -part.top}), at, style, image->opaque);
}

void canvas::sprite_tiled(sprite_id id, double frame, vec2 at, const sprite_style& style) {
    const sprite_asset* asset = assets_.find(id);
    if (asset == nullptr) return;
    const sprite_style upright{.scale = {std::abs(style.scale.x), std::abs(style.scale.y)},
                               .tint = style.tint,
                               .alpha = style.alpha};
    const vec2 step{asset->box.width() * upright.scale.x, asset->box.height() * upright.scale.y};
    if (!(step.x >= 1 && step.y >= 1)) return;

    const rect view = visible_area();
    const vec2 to_corner{asset->box.left * upright.scale.x, asset->box.top * upright.scale.y};
    const vec2 first{view.left - wrap(view.left - at.x - to_corner.x, step.x),
                     view.top - wrap(view.top - at.y - to_corner.y, step.y)};
    for (int row = 0; first.y + row * step.y < view.bottom; ++row)
        for (int column = 0; first.x + column * step.x < view.right; ++column)
            sprite(id, frame, first + vec2{column * step.x, row * step.y} - to_corner, upright);
}

} // namespace rt
