/*
 * Sets a room up from its design in the catalogue and draws its background and scenery. The bounds
 * of the decals are worked out once, on construction, and drawing only tests them against the
 * view.
 */
#include "runtime/room.h"

#include "runtime/canvas.h"
#include "runtime/hit_shape.h"

namespace rt {

room::room(room_id id, const catalogue& assets) : id_(id) {
    // The id must name a room in the catalogue, as the result is dereferenced at once.
    const room_asset& design = *assets.find(id);
    tiles = {design.tiles, design.columns};
    background = design.background;
    name_ = design.name;
    bounds_ = {0, 0, static_cast<double>(design.width), static_cast<double>(design.height)};
    for (const scenery_layer& layer : design.scenery) scenery_.emplace_back(layer, assets);
}

void room::draw_background(canvas& target) const {
    target.clear(background.fill);
    target.sprite_stretched(background.sprite, 0, bounds_);
}

room::scenery::scenery(const scenery_layer& layer, const catalogue& assets) : layer_(&layer) {
    areas_.reserve(layer.decals.size());
    for (const decal& each : layer.decals) {
        const sprite_asset* sprite = assets.find(each.sprite);
        // An unknown sprite still gets an entry, because draw() uses one index for both the areas
        // and the decals.
        areas_.push_back(sprite ? hit_shape(sprite->box, each.position, each.scale, 0).bounds() : rect{});
    }
}

void room::scenery::draw(canvas& target, const rect& view) const {
    for (std::size_t place = 0; place < areas_.size(); ++place) {
        if (!areas_[place].overlaps(view)) continue;
        const decal& each = layer_->decals[place];
        target.sprite(each.sprite, each.frame, each.position, {.scale = each.scale});
    }
}

} // namespace rt
