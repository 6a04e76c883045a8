/*
 * Turns a room's design into the state of one visit. Tiles and background are copied, so a visit
 * can change them without touching the design, while sequences and scenery layers point into the
 * catalogue, which must outlive them. A scenery layer draws its decals first, then its sequences.
 */
#include "runtime/world/room.h"

#include "runtime/collisions/hit_shape.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace rt {

room::room(room_id id, const catalogue& assets) : id_(id) {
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

room::scenery* room::layer(std::string_view name) {
    const auto found = std::ranges::find(scenery_, name, &scenery::name);
    return found == scenery_.end() ? nullptr : &*found;
}

void room::play_sequences() {
    for (scenery& layer : scenery_)
        for (sequence& each : layer.sequences()) each.advance();
}

void room::sequence::set_play_position(double frame) {
    // The length counts as at least 1, so an empty sequence stays at 0. With length 60, advancing
    // from 59 gives 0.
    position_ = wrap(frame, std::max(design_->length, 1));
}

void room::sequence::draw(canvas& target) const {
    // A position set between frames is rounded down: at 2.7, a track with first frame 4 and 0.5
    // frames a step asks for frame 5.
    const double step = std::floor(position_);
    for (const sequence_track& track : design_->tracks)
        target.sprite(track.sprite, track.first_frame + (step * track.frames_per_step),
                      track.start + (track.motion * step), {.scale = track.scale});
}

room::scenery::scenery(const scenery_layer& layer, const catalogue& assets) : layer_(&layer) {
    for (const sequence_asset& each : layer.sequences) sequences_.emplace_back(each);
    areas_.reserve(layer.decals.size());
    for (const decal& each : layer.decals) {
        const sprite_asset* sprite = assets.find(each.sprite);
        // A decal without a sprite still gets an entry, as `draw` uses one index for areas and
        // decals.
        areas_.push_back(sprite ? hit_shape(sprite->box, each.position, each.scale, 0).bounds() : rect{});
    }
}

void room::scenery::draw(canvas& target, const rect& view) const {
    for (std::size_t place = 0; place < areas_.size(); ++place) {
        if (!areas_[place].overlaps(view)) continue;
        const decal& each = layer_->decals[place];
        target.sprite(each.sprite, each.frame, each.position, {.scale = each.scale});
    }
    for (const sequence& each : sequences_) each.draw(target);
}

} // namespace rt
