/*
 * Remembers what was last drawn, so that a repeated drawing can be recognised and skipped.
 * `layer_memory` compares a pass with the last one on its layer, using a count of changes per
 * layer to notice when a source has altered; `window_memory` compares whole frames for the two
 * pictures it keeps. In both, `holds` asks before drawing and `drew` must follow each drawing that
 * is carried out, or later answers rest on stale records. Copies are renumbered from 0, so where a
 * list stores its batches and quads doesn't affect a comparison.
 */
#include "platform/drawing/cpu/layer_memory.h"

#include <algorithm>
#include <span>

namespace platform {
namespace {

bool alike(const rt::vertex& a, const rt::vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.tint == b.tint && a.alpha == b.alpha;
}

/// All but where the batch's quads lie in the list.
bool alike(const rt::batch& a, const rt::batch& b) {
    return a.texture == b.texture && a.effect == b.effect && a.blend == b.blend && a.smooth == b.smooth &&
           a.texel_limits == b.texel_limits && a.quad_count == b.quad_count;
}

/// All but where the pass's batches lie in the list.
bool alike(const rt::pass& a, const rt::pass& b) {
    return a.target == b.target && a.origin == b.origin && a.cleared == b.cleared &&
           a.clear_colour == b.clear_colour && a.clear_opaque == b.clear_opaque &&
           a.batch_count == b.batch_count;
}

// The pass's range must lie within the list; `subspan` doesn't check it.
std::span<const rt::batch> batches_of(const rt::pass& pass, const rt::draw_list& list) {
    return std::span(list.batches)
        .subspan(static_cast<std::size_t>(pass.first_batch), static_cast<std::size_t>(pass.batch_count));
}

std::span<const rt::vertex> vertices_of(const rt::batch& batch, const rt::draw_list& list) {
    return std::span(list.vertices)
        .subspan(static_cast<std::size_t>(batch.first_quad) * rt::quad_corners,
                 static_cast<std::size_t>(batch.quad_count) * rt::quad_corners);
}

/// The first corner of a pass's list and its last; none for an empty list.
std::array<rt::vertex, 2> ends_of(std::span<const rt::batch> batches, const rt::draw_list& list) {
    std::array<rt::vertex, 2> ends{};
    // Batches without quads are passed over from both ends, as `front` and `back` of an empty span
    // are undefined. With quad counts 0, 3, 0 both corners come from the middle batch.
    const auto drawn = [&](const rt::batch& batch) { return batch.quad_count > 0; };
    const auto first = std::find_if(batches.begin(), batches.end(), drawn);
    if (first == batches.end()) return ends;
    const auto last = std::find_if(batches.rbegin(), batches.rend(), drawn);
    ends = {vertices_of(*first, list).front(), vertices_of(*last, list).back()};
    return ends;
}

} // namespace

bool layer_memory::holds(const rt::pass& pass, const rt::draw_list& list, band rows) const {
    if (pass.target == rt::layer::window) return false;
    const drawing& last = last_.at(static_cast<std::size_t>(pass.target));
    if (!last.known || !alike(pass, last.pass)) return false;
    // Rows drawn last time must cover those wanted now: after 0 to 100, 20 to 80 passes and 0 to
    // 120 doesn't. An empty band asks for nothing and passes.
    if (rows.top < rows.bottom && (rows.top < last.rows.top || rows.bottom > last.rows.bottom)) return false;
    auto vertex = last.vertices.begin();
    auto batch = last.batches.begin();
    for (const rt::batch& each : batches_of(pass, list)) {
        // `alike` on the passes has matched the batch counts, so `batch` stays in range; here the
        // quad counts are matched before the corners are compared, which keeps `vertex` in range
        // too.
        if (!alike(each, *batch)) return false;
        if (each.texture.from == rt::texture_ref::kind::layer) {
            const auto source = static_cast<rt::layer>(each.texture.index);
            // A pass that reads its own target fails here, since `drew` notes the counts before
            // adding its own drawing.
            if (last.sources.at(static_cast<std::size_t>(source)) != changes_of(source)) return false;
        }
        const std::span<const rt::vertex> corners = vertices_of(each, list);
        if (!std::equal(corners.begin(), corners.end(), vertex,
                        [](const rt::vertex& a, const rt::vertex& b) { return alike(a, b); }))
            return false;
        vertex += static_cast<std::ptrdiff_t>(corners.size());
        ++batch;
    }
    return true;
}

void layer_memory::drew(const rt::pass& pass, const rt::draw_list& list, band rows) {
    if (pass.target != rt::layer::window) {
        drawing& last = last_.at(static_cast<std::size_t>(pass.target));
        const std::span<const rt::batch> batches = batches_of(pass, list);
        const std::array<rt::vertex, 2> ends = ends_of(batches, list);
        // Has to be worked out before `last` is overwritten below. Corners between the two ends
        // aren't compared, so this decides only whether to copy the list, never whether a drawing
        // can be skipped.
        const bool outline_repeated =
            alike(pass, last.pass) &&
            std::equal(batches.begin(), batches.end(), last.batches.begin(), last.batches.end(),
                       [](const rt::batch& a, const rt::batch& b) { return alike(a, b); }) &&
            alike(ends[0], last.ends[0]) && alike(ends[1], last.ends[1]);
        // With outlines that keep changing from a count of 0, lists 1 to 3 are copied and the
        // fourth is not. One repeated outline sets the count back to 0 and that list is copied, so
        // the next one can be found the same. The cap keeps the count from growing without end.
        last.unrepeated = outline_repeated ? 0 : std::min(last.unrepeated + 1, unrepeated_lists_kept);
        last.known = last.unrepeated < unrepeated_lists_kept;
        last.sources = changes_;
        last.pass = pass;
        last.pass.first_batch = 0;
        last.rows = rows;
        last.ends = ends;
        last.batches.clear();
        last.vertices.clear();
        int quads = 0;
        for (const rt::batch& each : batches) {
            rt::batch& kept = last.batches.emplace_back(each);
            kept.first_quad = quads;
            quads += each.quad_count;
            // The batches are kept even when the corners aren't, because the next outline is
            // compared with them.
            if (!last.known) continue;
            const std::span<const rt::vertex> corners = vertices_of(each, list);
            last.vertices.insert(last.vertices.end(), corners.begin(), corners.end());
        }
    }
    // Counted for the window as well, though no list is kept for it. It comes after the counts
    // were copied to `sources`.
    ++changes_of(pass.target);
}

void window_outside::clear(pixel_area inside_now, int width_now, int height_now, int stride_now,
                           rt::vec2 units_now) {
    inside = inside_now;
    width = width_now;
    height = height_now;
    stride = stride_now;
    units = units_now;
    // Clearing a vector keeps its capacity, so filling the same object again needn't allocate
    // until a frame is larger than before.
    passes.clear();
    batches.clear();
    sources.clear();
    vertices.clear();
    clippable = true;
}

bool window_outside::operator==(const window_outside& other) const {
    const auto same_band = [](band a, band b) { return a.top == b.top && a.bottom == b.bottom; };
    // A frame that isn't clippable equals nothing, not even itself, so it is never taken as
    // already drawn. The cheap fields are compared first and the vertices last; giving
    // `std::equal` both ends makes lists of different length unequal.
    return clippable && other.clippable && same_band(inside.rows, other.inside.rows) &&
           same_band(inside.columns, other.inside.columns) && width == other.width &&
           height == other.height && stride == other.stride && units == other.units &&
           sources == other.sources &&
           std::equal(passes.begin(), passes.end(), other.passes.begin(), other.passes.end(),
                      [](const rt::pass& a, const rt::pass& b) { return alike(a, b); }) &&
           std::equal(batches.begin(), batches.end(), other.batches.begin(), other.batches.end(),
                      [](const rt::batch& a, const rt::batch& b) { return alike(a, b); }) &&
           std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), other.vertices.end(),
                      [](const rt::vertex& a, const rt::vertex& b) { return alike(a, b); });
}

bool window_memory::holds(const void* picture, const window_outside& frame) const {
    return std::any_of(pictures_.begin(), pictures_.end(),
                       [&](const kept& each) { return each.picture == picture && each.frame == frame; });
}

void window_memory::drew(const void* picture, const window_outside& frame) {
    auto slot = std::find_if(pictures_.begin(), pictures_.end(),
                             [&](const kept& each) { return each.picture == picture; });
    // A picture already kept is updated in place. A new one takes the slots in turn, by arrival
    // rather than last use: A and B fill 0 and 1, and a third would replace A.
    if (slot == pictures_.end()) {
        slot = pictures_.begin() + static_cast<std::ptrdiff_t>(older_);
        older_ = (older_ + 1) % pictures_.size();
    }
    slot->picture = picture;
    slot->frame = frame;
}

void window_memory::forget() {
    // A null picture matches no real one, so the old frames can stay in their slots until `drew`
    // overwrites them.
    for (kept& each : pictures_) each.picture = nullptr;
}

void layer_memory::lost(rt::layer which) {
    // Clearing `known` makes the layer's own next pass draw, and the raised count does the same
    // for passes that read this layer. The outline is kept, so drawing the same list again counts
    // as a repeat.
    last_.at(static_cast<std::size_t>(which)).known = false;
    ++changes_of(which);
}

} // namespace platform
