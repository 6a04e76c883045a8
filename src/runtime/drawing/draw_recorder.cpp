#include "runtime/drawing/draw_recorder.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// A vertex's alpha when nothing shows through it.
constexpr std::uint8_t full_alpha = 255;

rect bounds_of(const std::array<vec2, quad_corners>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right, bottom};
}

/// `area` widened to take in `more`, in place: a rect handed back through memory is written a side at a time
/// and read back two sides at once before they have left, which the processor stalls on: once a quad.
void take_in(rect& area, const rect& more) {
    if (area.empty()) {
        area = more;
        return;
    }
    area = {std::min(area.left, more.left), std::min(area.top, more.top), std::max(area.right, more.right),
            std::max(area.bottom, more.bottom)};
}

/// The whole pixels of a picture of `size` that lie within `margin` of `area`.
rect pixels_around(const rect& area, double margin, const rect& size) {
    if (area.empty()) return {};
    return {std::max(0.0, std::floor(area.left) - margin), std::max(0.0, std::floor(area.top) - margin),
            std::min(size.width(), std::ceil(area.right) + margin),
            std::min(size.height(), std::ceil(area.bottom) + margin)};
}

/// `std::lround(alpha * full_alpha)` for an alpha above 0 and below 1, without the library's call: a level
/// below 255 has its fraction over the whole part exactly, so that halves go up as the library's do. The
/// rounding up is added rather than chosen: which way a quad's level goes is as good as random, and a branch
/// on it was mostly foreseen wrong.
std::uint8_t vertex_alpha(double alpha) {
    if (alpha >= 1) return full_alpha;
    const double level = alpha * full_alpha;
    const auto whole = static_cast<int>(level);
    return static_cast<std::uint8_t>(whole + static_cast<int>(level - whole >= 0.5));
}

/// Whether two effects are the same, where most quads have none, without visiting the variant for those.
bool same_effect(const shader& a, const shader& b) {
    if (a.index() != b.index()) return false;
    return std::holds_alternative<no_shader>(a) || a == b;
}

/// Whether filtering could change it; it is costly without a graphics card.
bool resamples(const quad& piece) {
    const vec2 across = piece.corners[1] - piece.corners[0];
    const vec2 down = piece.corners[3] - piece.corners[0];
    constexpr double tolerance = 1e-6;
    return piece.texture != texture_ref{} &&
           (std::abs(std::abs(across.x) - piece.texels.width()) > tolerance ||
            std::abs(std::abs(down.y) - piece.texels.height()) > tolerance);
}

} // namespace

void draw_recorder::restart() {
    list_.vertices.clear();
    list_.batches.clear();
    list_.passes.clear();
    list_.hints.clear();
    target_ = {};
}

void draw_recorder::open(layer picture, rect area) {
    target_ = {.picture = picture, .area = area, .first_pass = static_cast<int>(list_.passes.size())};
    pass& first = add_pass();
    first.cleared = {0, 0, area.width(), area.height()};
    first.clear_opaque = picture == layer::game_image || picture == layer::window;
}

rect draw_recorder::close_surface(const target& outer) {
    // Only the painted part is ever stamped, so only that needs wiping first: that and the rim which
    // smoothing reads.
    const rect painted = pixels_around(target_.painted, 1, target_.area);
    list_.passes[static_cast<std::size_t>(target_.first_pass)].cleared =
        pixels_around(painted, 1, target_.area);
    target_ = outer;
    if (!outer.area.empty()) add_pass();
    return painted;
}

void draw_recorder::clear(colour fill) {
    if (target_.area.empty()) return;
    pass& wiped = list_.passes.back().batch_count == 0 ? list_.passes.back() : add_pass();
    wiped.cleared = target_.painted = {0, 0, target_.area.width(), target_.area.height()};
    wiped.clear_colour = fill;
    wiped.clear_opaque = true;
}

void draw_recorder::cover(const rect& area) {
    if (target_.area.empty() || list_.passes.back().batch_count > 0) return;
    rect both = area;
    take_in(both, target_.area);
    if (both == area) list_.passes.back().cleared = {};
}

void draw_recorder::add(const quad& piece, const shader& effect, blend_mode blend) {
    const rect bounds = bounds_of(piece.corners);
    const bool shows = piece.alpha > 0 && bounds.overlaps(target_.area) && !target_.area.empty();
    if (!shows || !std::isfinite(bounds.width() + bounds.height())) return;

    const vec2 origin{target_.area.left, target_.area.top};
    take_in(target_.painted, bounds.moved(origin * -1));
    const std::uint8_t alpha = vertex_alpha(piece.alpha);
    ++batch_for(piece, alpha, effect, blend).quad_count;

    const std::array texels = corners_of(piece.texels);
    const corner_colours& tints = piece.colours;
    const std::array colours{tints.top_left, tints.top_right, tints.bottom_right, tints.bottom_left};
    for (std::size_t corner = 0; corner < texels.size(); ++corner) {
        const vec2 at = piece.corners[corner] - origin;
        list_.vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y),
                                  static_cast<float>(texels[corner].x), static_cast<float>(texels[corner].y),
                                  colours[corner], alpha});
    }
}

pass& draw_recorder::add_pass() {
    pass& added = list_.passes.emplace_back();
    added.target = target_.picture;
    added.origin = {target_.area.left, target_.area.top};
    added.first_batch = static_cast<int>(list_.batches.size());
    return added;
}

batch& draw_recorder::batch_for(const quad& piece, std::uint8_t alpha, const shader& effect,
                                blend_mode blend) {
    const rect limits = std::holds_alternative<ripple_shader>(effect) ? piece.texels : rect{};
    const bool smooth = smoothing && resamples(piece);
    // Blending is the dearest part of drawing without a graphics card, and over a quad that hides what lies
    // under it, it changes nothing. Such a quad is copied, or joins a blended batch where that saves a draw.
    const bool hides = blend == blend_mode::normal && alpha == full_alpha &&
                       std::holds_alternative<no_shader>(effect) &&
                       (piece.opaque_texels || piece.texture == texture_ref{});
    const blend_mode own = hides ? blend_mode::replace : blend;
    pass& open_pass = list_.passes.back();
    if (open_pass.batch_count > 0) {
        batch& last = list_.batches.back();
        if (last.texture == piece.texture && (last.blend == own || last.blend == blend) &&
            same_effect(last.effect, effect) && last.smooth == smooth && last.texel_limits == limits)
            return last;
    }
    ++open_pass.batch_count;
    list_.batches.push_back({piece.texture, effect, own, smooth, limits,
                             static_cast<int>(list_.vertices.size() / quad_corners), 0});
    return list_.batches.back();
}

} // namespace rt
