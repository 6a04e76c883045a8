// How much of each pass is worth drawing, weighed before any pass draws: the rows that a later pass
// replaces whole before anything reads them, the rows of a layer that later passes read, and the part of the
// window that one picture replaces whole.
#include "platform/drawing/cpu/cpu_renderer.h"

#include "platform/drawing/cpu/cpu_pass_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <variant>

namespace platform {
namespace {

/// How far, in texels, the resampling's fixed point may put a pixel's centre from where it falls in exact
/// sums: a centre that near a texel's edge is taken to read the texels on both sides of it.
constexpr double texel_rounding = 1.0 / 16;

/// The rows of texels that `rows` of a quad sample, nearest, where the quad stands square and its texels'
/// rows run along its own; none for a quad turned on its picture, or flat.
std::optional<band> texel_rows_sampled(rt::quad_vertices corners, rt::vec2 scale, band rows) {
    if (!is_square(corners)) return std::nullopt;
    const auto top = std::min_element(corners.begin(), corners.end(),
                                      [](const rt::vertex& a, const rt::vertex& b) { return a.y < b.y; });
    const auto bottom = std::max_element(corners.begin(), corners.end(),
                                         [](const rt::vertex& a, const rt::vertex& b) { return a.y < b.y; });
    for (const rt::vertex& corner : corners)
        if (corner.v != (corner.y == top->y ? top->v : bottom->v)) return std::nullopt;
    const double per_pixel = (bottom->v - top->v) / ((bottom->y - top->y) * scale.y);
    const auto texel_at = [&](double y) { return top->v + (y - top->y * scale.y) * per_pixel; };
    const auto [first, last] = std::minmax({texel_at(rows.top + 0.5), texel_at(rows.bottom - 0.5)});
    if (!std::isfinite(first) || !std::isfinite(last)) return std::nullopt;
    return band{static_cast<int>(std::floor(first - texel_rounding)),
                static_cast<int>(std::floor(last + texel_rounding)) + 1};
}

/// Whether any of the pass's batches takes its texels from `which`.
bool reads(const rt::pass& pass, const rt::draw_list& list, rt::layer which) {
    const auto first = list.batches.begin() + pass.first_batch;
    return std::any_of(first, first + pass.batch_count, [&](const rt::batch& batch) {
        return batch.texture == rt::texture_ref::of_layer(which);
    });
}

/// Whether a pass before `index` takes its texels from `which`.
bool read_before(std::size_t index, const rt::draw_list& list, rt::layer which) {
    return std::any_of(list.passes.begin(), list.passes.begin() + static_cast<std::ptrdiff_t>(index),
                       [&](const rt::pass& pass) { return reads(pass, list, which); });
}

} // namespace

void cpu_renderer::weigh_rows_read(const rt::draw_list& list, std::optional<rt::layer> pictured) {
    // The game image is a picture of one frame alone: each frame's list clears it, opaque and whole, before
    // anything draws on it or reads it, so rows that nothing reads in the frame are never seen. The
    // surfaces keep what was painted on them for later frames to stamp, and are drawn whole. So is a layer
    // that a pass reads before the frame first clears it, as it would find the rows the last frame left.
    std::array<std::optional<bool>, static_cast<std::size_t>(rt::layer::window) + 1> read_in_part{};
    rows_wanted_.clear();
    for (std::size_t index = 0; index < list.passes.size(); ++index) {
        const rt::pass& pass = list.passes[index];
        std::optional<bool>& in_part = read_in_part.at(static_cast<std::size_t>(pass.target));
        if (!in_part)
            in_part = pass.target != rt::layer::window && pass.clear_opaque && !pass.cleared.empty() &&
                      pass.target != pictured && !read_before(index, list, pass.target);
        rows_wanted_.push_back(*in_part ? rows_read_after(index, list)
                                        : band{0, view_of(pass.target).height});
    }
}

band cpu_renderer::rows_read_after(std::size_t index, const rt::draw_list& list) {
    const rt::pass& pass = list.passes[index];
    const band all{0, view_of(pass.target).height};
    band read{all.bottom, all.top};
    for (std::size_t later = index + 1; later < list.passes.size(); ++later) {
        const rt::pass& reader = list.passes[later];
        if (!reads(reader, list, pass.target)) continue;
        const pass_work work = work_of(reader, list, std::nullopt);
        band touched = rows_touched(reader, work.target.height);
        const auto first = list.batches.begin() + reader.first_batch;
        for (auto batch = first; batch != first + reader.batch_count; ++batch)
            for (int quad = batch->first_quad; quad < batch->first_quad + batch->quad_count; ++quad)
                touched = hull(touched, rows_touched(rt::quad_at(list, quad), work.scale));
        const band drawn = rows_left_to(reader, list, work, intersection(touched, {0, work.target.height}));
        for (auto batch = first; batch != first + reader.batch_count; ++batch) {
            if (batch->texture != rt::texture_ref::of_layer(pass.target)) continue;
            // A smoothed picture reads its neighbouring rows, and an effect may read anywhere.
            if (batch->smooth || !std::holds_alternative<rt::no_shader>(batch->effect)) return all;
            for (int quad = batch->first_quad; quad < batch->first_quad + batch->quad_count; ++quad) {
                const rt::quad_vertices corners = rt::quad_at(list, quad);
                const band rows = intersection(rows_touched(corners, work.scale), drawn);
                if (rows.top >= rows.bottom) continue;
                const std::optional<band> texels = texel_rows_sampled(corners, work.scale, rows);
                if (!texels) return all;
                read = hull(read, *texels);
            }
        }
    }
    return intersection(read, all);
}

band cpu_renderer::rows_left_to(const rt::pass& pass, const rt::draw_list& list, const pass_work& work,
                                band touched) {
    band rows = touched;
    find_later_covers(pass, list, work);
    // Rows that a later pass replaces from side to side needn't be drawn now.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const cover& each : later_covers_) {
            if (each.columns.top > 0 || each.columns.bottom < work.target.width) continue;
            if (each.rows.top <= rows.top && each.rows.bottom > rows.top) {
                rows.top = each.rows.bottom;
                trimmed = true;
            }
            if (each.rows.bottom >= rows.bottom && each.rows.top < rows.bottom) {
                rows.bottom = each.rows.top;
                trimmed = true;
            }
        }
    }
    return rows;
}

void cpu_renderer::find_later_covers(const rt::pass& pass, const rt::draw_list& list, const pass_work& work) {
    later_covers_.clear();
    const auto add = [&](std::pair<band, band> covered) {
        if (covered.first.top < covered.first.bottom && covered.second.top < covered.second.bottom)
            later_covers_.push_back({0, covered.first, covered.second});
    };
    // Up to the first pass that reads the target, as that one would see what this one draws.
    for (auto later = list.passes.begin() + (&pass - list.passes.data()) + 1;
         later != list.passes.end() && !reads(*later, list, pass.target); ++later) {
        if (later->target != pass.target) continue;
        if (!later->cleared.empty()) add(pixels_cleared(*later, work.target.width, work.target.height));
        for (int index = later->first_batch; index < later->first_batch + later->batch_count; ++index) {
            const rt::batch& batch = list.batches[static_cast<std::size_t>(index)];
            if (batch.blend != rt::blend_mode::replace) continue;
            for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad)
                if (const auto covered =
                        pixels_covered(rt::quad_at(list, quad), work.scale, work.target.width))
                    add(*covered);
        }
    }
}

rt::vec2 cpu_renderer::window_scale(const rt::draw_list& list) const {
    return {window_.width / list.window_size.x, window_.height / list.window_size.y};
}

std::optional<pixel_area> cpu_renderer::largest_window_cover(const rt::draw_list& list) const {
    std::optional<pixel_area> largest;
    const auto area_of = [](const pixel_area& each) {
        return static_cast<std::int64_t>(each.rows.bottom - each.rows.top) *
               (each.columns.bottom - each.columns.top);
    };
    for (const rt::pass& pass : list.passes) {
        if (pass.target != rt::layer::window) continue;
        for (int index = pass.first_batch; index < pass.first_batch + pass.batch_count; ++index) {
            const rt::batch& batch = list.batches[static_cast<std::size_t>(index)];
            if (batch.blend != rt::blend_mode::replace) continue;
            for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad) {
                const auto covered =
                    pixels_covered(rt::quad_at(list, quad), window_scale(list), window_.width);
                if (!covered) continue;
                const pixel_area each{intersection(covered->first, {0, window_.height}), covered->second};
                if (each.rows.top < each.rows.bottom && each.columns.top < each.columns.bottom &&
                    (!largest || area_of(each) > area_of(*largest)))
                    largest = each;
            }
        }
    }
    return largest;
}

void cpu_renderer::note_outside(const rt::pass& pass, const rt::draw_list& list) {
    const rt::vec2 scale = window_scale(list);
    const pixel_area& inside = outside_.inside;
    rt::pass& kept = outside_.passes.emplace_back(pass);
    kept.first_batch = static_cast<int>(outside_.batches.size());
    kept.batch_count = 0;
    for (int index = pass.first_batch; index < pass.first_batch + pass.batch_count; ++index) {
        const rt::batch& batch = list.batches[static_cast<std::size_t>(index)];
        int quads = 0;
        for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad) {
            const rt::quad_vertices corners = rt::quad_at(list, quad);
            const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
            const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
            if (left * scale.x >= inside.columns.top && right * scale.x <= inside.columns.bottom &&
                top * scale.y >= inside.rows.top && bottom * scale.y <= inside.rows.bottom)
                continue;
            outside_.vertices.insert(outside_.vertices.end(), corners.begin(), corners.end());
            ++quads;
        }
        if (quads == 0) continue;
        // A ripple works out a row's sway from its first pixel on, so cut short it wouldn't be the same.
        if (std::holds_alternative<rt::ripple_shader>(batch.effect)) outside_.clippable = false;
        rt::batch& noted = outside_.batches.emplace_back(batch);
        noted.first_quad = 0;
        noted.quad_count = quads;
        outside_.sources.push_back(batch.texture.from == rt::texture_ref::kind::layer
                                       ? drawn_.changes(static_cast<rt::layer>(batch.texture.index))
                                       : 0);
        ++kept.batch_count;
    }
}

} // namespace platform
