/*
 * Works out where the pictures of a frame lie on shared sheets and rewrites its quads to read from
 * there. `begin_frame` applies hints and lets go of expired sets; `place` then finds each quad's
 * picture, packs the sets that have no place yet, moves the texture coordinates and cuts each
 * batch into runs. Sets and spots last from frame to frame, while vertices, runs and copies are
 * made anew by each `place`. A set is placed and let go as a whole.
 */
#include "platform/drawing/gl/sheet_plan.h"

#include <algorithm>

namespace platform {
namespace {

// Corners may come in any order, so a mirrored quad with u from 48 to 16 still gives left 16 and
// right 48.
rt::rect texels_of(rt::quad_vertices quad) {
    rt::rect bounds{quad[0].u, quad[0].v, quad[0].u, quad[0].v};
    for (std::size_t corner = 1; corner < rt::quad_corners; ++corner) {
        bounds.left = std::min<double>(bounds.left, quad[corner].u);
        bounds.top = std::min<double>(bounds.top, quad[corner].v);
        bounds.right = std::max<double>(bounds.right, quad[corner].u);
        bounds.bottom = std::max<double>(bounds.bottom, quad[corner].v);
    }
    return bounds;
}

rt::rect grown(const rt::rect& area, double by) {
    return {area.left - by, area.top - by, area.right + by, area.bottom + by};
}

} // namespace

// The sizes of `sets_` and `spots_` come from `map_`, so `map_` has to be declared before them.
sheet_plan::sheet_plan(const rt::catalogue& assets, int side)
    : assets_(assets), map_(assets.all()), packer_(side), sets_(static_cast<std::size_t>(map_.set_count())),
      spots_(map_.picture_count()) {}

void sheet_plan::begin_frame(const rt::draw_list& list) {
    for (const rt::page_hint& hint : list.hints)
        for (const int set : map_.sets_on(hint.page))
            sets_[static_cast<std::size_t>(set)].held.hint(hint.wanted);
    for (int set = 0; set < std::ssize(sets_); ++set) {
        set_state& each = sets_[static_cast<std::size_t>(set)];
        if (!each.held.expired()) continue;
        // A set without a place has no room to give back, and releasing it would upset the
        // packer's counts.
        if (each.placed) let_go(set);
        each = {};
    }
}

const std::vector<sheet_plan::copy>& sheet_plan::place(const rt::draw_list& list) {
    const std::size_t batches = list.batches.size();
    // Quads are numbered across the whole list, but limits and patterns by batch. All start at
    // `none`, which stays for whatever reads no known picture.
    quad_pictures_.assign(list.vertices.size() / rt::quad_corners, picture_map::none);
    limit_pictures_.assign(batches, picture_map::none);
    pattern_pictures_.assign(batches, picture_map::none);
    patterns_.assign(batches, {});
    for (std::size_t number = 0; number < batches; ++number) find_pictures(list, number);

    copies_.clear();
    // Runs after every batch has been searched, so that all new sets are sorted together, and
    // before `add_runs`, which needs their spots.
    place_sets();

    // A copy, because `add_runs` shifts the coordinates in place and the list must stay as it was.
    vertices_ = list.vertices;
    runs_.clear();
    batch_runs_.clear();
    for (std::size_t number = 0; number < batches; ++number) add_runs(list.batches[number], number);
    return copies_;
}

std::span<const sheet_plan::run> sheet_plan::runs(std::size_t batch) const {
    const auto [first, count] = batch_runs_[batch];
    // The span points into `runs_` and holds until the next `place`.
    return {runs_.data() + first, count};
}

int sheet_plan::find(int page, const rt::rect& texels) {
    return use(map_.find(page, texels));
}

int sheet_plan::use(int picture) {
    if (picture == picture_map::none) return picture;
    const int set = map_.at(picture).set;
    set_state& state = sets_[static_cast<std::size_t>(set)];
    state.held.use();
    if (!state.placed) {
        // Marked before it has a spot, so that further quads of the same set don't queue it twice;
        // `place_sets` packs it later in the same `place`.
        state.placed = true;
        wanted_.push_back(set);
    }
    return picture;
}

void sheet_plan::find_pictures(const rt::draw_list& list, std::size_t number) {
    const rt::batch& batch = list.batches[number];
    if (const auto* scroll = std::get_if<rt::texture_shader>(&batch.effect)) {
        pattern_place& place = patterns_[number];
        place.pattern = pattern_of(assets_, *scroll);
        if (place.pattern.texture.from == rt::texture_ref::kind::page)
            pattern_pictures_[number] = find(place.pattern.texture.index, place.pattern.square);
    }
    if (batch.texture.from != rt::texture_ref::kind::page) return;

    const int page = batch.texture.index;
    const auto first = static_cast<std::size_t>(batch.first_quad);
    const auto last = first + static_cast<std::size_t>(batch.quad_count);
    const auto texels = [&](std::size_t quad) {
        return texels_of(rt::quad_at(list, static_cast<int>(quad)));
    };
    if (batch.texel_limits.empty()) {
        // Quads one after another mostly draw one picture: the last one found is asked first.
        int found = picture_map::none;
        for (std::size_t quad = first; quad < last; ++quad) {
            const rt::rect area = texels(quad);
            // The picture kept from the last quad already went through `find`, so its set counts
            // as used in this frame.
            if (found == picture_map::none || !map_.holds(found, area)) found = find(page, area);
            quad_pictures_[quad] = found;
        }
    } else {
        // An effect that reads within the limits needs them on the same sheet as every quad.
        int holder = map_.find(page, batch.texel_limits);
        for (std::size_t quad = first; quad < last && holder != picture_map::none; ++quad)
            if (!map_.holds(holder, texels(quad))) holder = picture_map::none;
        limit_pictures_[number] = use(holder);
        std::fill(quad_pictures_.begin() + static_cast<std::ptrdiff_t>(first),
                  quad_pictures_.begin() + static_cast<std::ptrdiff_t>(last), limit_pictures_[number]);
    }
    // Adds to a running total over frames; only quads that read a page are counted.
    quads_off_sheets_ +=
        std::count(quad_pictures_.begin() + static_cast<std::ptrdiff_t>(first),
                   quad_pictures_.begin() + static_cast<std::ptrdiff_t>(last), picture_map::none);
}

void sheet_plan::place_sets() {
    std::vector<int> pictures;
    for (const int set : wanted_) {
        const std::vector<int>& members = map_.set(set);
        pictures.insert(pictures.end(), members.begin(), members.end());
    }
    wanted_.clear();
    // Tallest first, so that a shelf's pictures differ little in height.
    std::ranges::stable_sort(pictures, std::ranges::greater{},
                             [&](int picture) { return map_.at(picture).texels.height(); });
    for (const int picture : pictures) {
        const picture_map::piece& piece = map_.at(picture);
        const rt::rect from = grown(piece.texels, rim);
        const sheet_packer::spot room = packer_.place({from.width(), from.height()});
        // The shift takes page texels to sheet texels. With a rim of 1, a picture at (100, 50) is
        // copied from (99, 49); if its room starts at (10, 20), the shift is (-89, -29), and the
        // picture itself begins at (11, 21).
        spots_[static_cast<std::size_t>(picture)] = {room.sheet, room.corner - rt::vec2{from.left, from.top}};
        copies_.push_back({piece.page, from, room.sheet, room.corner});
    }
    // Brings the copies from one page together, from its top down. Spots are stored by picture, so
    // the new order doesn't affect them.
    std::ranges::sort(copies_, [](const copy& a, const copy& b) {
        return a.page != b.page ? a.page < b.page : a.from.top < b.from.top;
    });
}

void sheet_plan::let_go(int set) {
    // Every picture of a placed set has a spot, and each must be released once for the packer to
    // see when a sheet is empty.
    for (const int picture : map_.set(set)) {
        spot& held = spots_[static_cast<std::size_t>(picture)];
        packer_.release(held.sheet);
        held = {};
    }
}

void sheet_plan::add_runs(const rt::batch& batch, std::size_t number) {
    const std::size_t first_run = runs_.size();
    const auto on_sheet = [&](int picture) {
        return picture == picture_map::none ? spot{} : spots_[static_cast<std::size_t>(picture)];
    };
    if (const int holder = pattern_pictures_[number]; holder != picture_map::none) {
        const spot at = on_sheet(holder);
        patterns_[number].sheet = at.sheet;
        // The square moves along with its picture, so the repeat stays within the same texels.
        patterns_[number].pattern.square = patterns_[number].pattern.square.moved(at.shift);
    }
    if (batch.texture.from != rt::texture_ref::kind::page) {
        // A texture that isn't a page is never on a sheet: one run covers the batch, and its
        // coordinates and limits stay as they are.
        runs_.push_back({own_texture, batch.first_quad, batch.quad_count, batch.texel_limits});
    } else {
        const spot limits = on_sheet(limit_pictures_[number]);
        for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad) {
            const spot at = on_sheet(quad_pictures_[static_cast<std::size_t>(quad)]);
            for (std::size_t corner = 0; corner < rt::quad_corners; ++corner) {
                rt::vertex& moved = vertices_[static_cast<std::size_t>(quad) * rt::quad_corners + corner];
                // The shift is added to what is there, so a quad must belong to one batch only or
                // it would move twice.
                moved.u += static_cast<float>(at.shift.x);
                moved.v += static_cast<float>(at.shift.y);
            }
            // Quads on sheets 0, 0, 2, 0 make three runs of 2, 1 and 1, since joining the last
            // with the first would change the drawing order. The test against `first_run` keeps a
            // batch from adding to the run of the one before.
            if (runs_.size() > first_run && runs_.back().sheet == at.sheet)
                ++runs_.back().quad_count;
            else
                runs_.push_back({at.sheet, quad, 1, batch.texel_limits.moved(limits.shift)});
        }
    }
    // Added even for a batch without quads, as `runs` looks batches up by number.
    batch_runs_.emplace_back(first_run, runs_.size() - first_run);
}

} // namespace platform
