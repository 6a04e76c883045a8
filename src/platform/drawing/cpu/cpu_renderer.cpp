#include "platform/drawing/cpu/cpu_renderer.h"
#include "platform/drawing/cpu/cpu_pixel_writes.h"

#include "platform/device_error.h"
#include "platform/drawing/cpu/cpu_tint.h"
#include "platform/drawing/gl/texture_pattern.h"
#include "platform/owned.h"
#include "platform/window/window.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace platform {
namespace {

using image = owned<pixman_image_t, pixman_image_unref>;

/// Asks for a quad's four corners to be fetched into the cache: points a cache line apart from the first
/// byte, and the last byte, meet every line that they lie on.
void fetch_ahead(const rt::vertex* corners) {
    constexpr std::size_t quad_bytes = 4 * sizeof(rt::vertex);
    constexpr std::size_t cache_line = 64;
    const auto* first = reinterpret_cast<const char*>(corners);
    for (std::size_t at = 0; at < quad_bytes; at += cache_line) __builtin_prefetch(first + at);
    __builtin_prefetch(first + quad_bytes - 1);
}

/// A pass smaller than this is drawn by the frame's thread alone: handing it over would cost more.
constexpr int pixels_worth_a_band = 32 * 1024;
/// Several bands for each thread even out passes whose drawing crowds into some of their rows, but each band
/// sets up again the quads that cross its edges. The more threads share a pass, the more of them wait for
/// its last band: so each thread takes this many bands for each thread that draws, two alone, eight in all on
/// two threads and thirty-two on four, as measured in the story and the busy scenes.
constexpr int bands_per_thread_for_each_thread = 2;

/// An RGBA page turned into our pixels, 0xAARRGGBB in memory order B, G, R, A.
std::vector<std::uint8_t> swap_red_and_blue(std::vector<std::uint8_t> texels) {
    for (std::size_t at = 0; at + 3 < texels.size(); at += 4) std::swap(texels[at], texels[at + 2]);
    return texels;
}

std::uint32_t opaque_or_clear(rt::colour fill, bool opaque) {
    return (opaque ? 0xFF000000U : 0U) | static_cast<std::uint32_t>(fill.red) << 16 |
           static_cast<std::uint32_t>(fill.green) << 8 | fill.blue;
}

image wrap(const pixel_view& pixels, int top, int bottom, pixman_format_code_t format) {
    return image(pixman_image_create_bits_no_clear(format, pixels.width, bottom - top, pixels.row(top),
                                                   pixels.stride * static_cast<int>(sizeof(std::uint32_t))));
}

/// Whether a quad is a rectangle standing square to the target's rows and columns.
bool is_square(std::span<const rt::vertex, 4> corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    for (const rt::vertex& corner : corners)
        if ((corner.x != left && corner.x != right) || (corner.y != top && corner.y != bottom)) return false;
    // Opposite corners apart both ways, and the next one apart only one way: a rectangle, not a line.
    return corners[0].x != corners[2].x && corners[0].y != corners[2].y && corners[1].x != corners[3].x &&
           corners[1].y != corners[3].y && (corners[0].x == corners[1].x) != (corners[0].y == corners[1].y);
}

/// The pixels that lie wholly within a square quad, in pixels of the target: its rows, and its columns
/// within the target; none for other quads.
std::optional<std::pair<band, band>> pixels_covered(std::span<const rt::vertex, 4> corners, rt::vec2 scale,
                                                    int width) {
    if (!is_square(corners)) return std::nullopt;
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return std::pair{
        band{static_cast<int>(std::ceil(top * scale.y)), static_cast<int>(std::floor(bottom * scale.y))},
        intersection(
            {static_cast<int>(std::ceil(left * scale.x)), static_cast<int>(std::floor(right * scale.x))},
            {0, width})};
}

/// The pixels of a pass's clear, in its target's pixels.
std::pair<band, band> pixels_cleared(const rt::pass& pass, int width, int height) {
    if (pass.clear_opaque) return {{0, height}, {0, width}};
    const rt::rect& area = pass.cleared;
    return {intersection({static_cast<int>(area.top), static_cast<int>(area.bottom)}, {0, height}),
            intersection({static_cast<int>(area.left), static_cast<int>(area.right)}, {0, width})};
}

/// The rows that a quad touches, in pixels of the target.
band rows_touched(std::span<const rt::vertex, 4> corners, rt::vec2 scale) {
    const auto [top, bottom] = std::minmax(
        {corners[0].y * scale.y, corners[1].y * scale.y, corners[2].y * scale.y, corners[3].y * scale.y});
    return {static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(bottom))};
}

/// The rows that a pass's clear touches: none, as a band from the target's height to 0, for no clear.
band rows_touched(const rt::pass& pass, int height) {
    if (pass.cleared.empty()) return {height, 0};
    if (pass.clear_opaque) return {0, height};
    return {static_cast<int>(std::floor(pass.cleared.top)), static_cast<int>(std::ceil(pass.cleared.bottom))};
}

band hull(band a, band b) {
    return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

/// How far, in texels, the resampling's fixed point may put a pixel's centre from where it falls in exact
/// sums: a centre that near a texel's edge is taken to read the texels on both sides of it.
constexpr double texel_rounding = 1.0 / 16;

/// The rows of texels that `rows` of a quad sample, nearest, where the quad stands square and its texels'
/// rows run along its own; none for a quad turned on its picture, or flat.
std::optional<band> texel_rows_sampled(std::span<const rt::vertex, 4> corners, rt::vec2 scale, band rows) {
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

cpu_renderer::picture::picture(int across, int down)
    : pixels(static_cast<std::size_t>(across) * down), width(across), height(down) {}

pixel_view cpu_renderer::page::view() {
    // The texels were turned into 32-bit pixels as the page was loaded.
    auto* pixels = reinterpret_cast<std::uint32_t*>(
        texels.data()); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    return {pixels, width, height, width};
}

cpu_renderer::cpu_renderer(const window& screen, const rt::catalogue& assets, page_loader load)
    : screen_(screen), assets_(assets),
      pages_(assets.all().pages,
             [load = std::move(load)](const rt::atlas_page& page) { return swap_red_and_blue(load(page)); }),
      tinted_(std::make_unique<tinted_copies>()), crew_(band_crew::threads_worth_having() - 1) {
    for (const rt::surface surface : {rt::surface::shared, rt::surface::hud})
        layers_[static_cast<std::size_t>(rt::layer_of(surface))] =
            picture(rt::side_of(surface), rt::side_of(surface));
}

cpu_renderer::~cpu_renderer() = default;

void cpu_renderer::render(const rt::draw_list& list, std::optional<rt::layer> pictured) {
    pages_.begin_frame(list);
    picture& image = layers_[static_cast<std::size_t>(rt::layer::game_image)];
    const int image_width = static_cast<int>(list.image_size.x);
    const int image_height = static_cast<int>(list.image_size.y);
    if (image.width != image_width || image.height != image_height) {
        image = picture(image_width, image_height);
        drawn_.lost(rt::layer::game_image);
    }

    window_ = open_window();
    if (window_.width != outside_.width || window_.height != outside_.height ||
        window_.stride != outside_.stride)
        window_drawn_.forget();
    const std::optional<pixel_area> inside = largest_window_cover(list);
    outside_.clear(inside.value_or(pixel_area{}), window_.width, window_.height, window_.stride,
                   list.window_size);
    // What each pass finds on the layers it reads hangs only on which passes before it draw, and not on
    // their pixels: so the passes are all weighed before the window's first is drawn.
    weigh_rows_read(list, pictured);
    drawn_now_.clear();
    for (std::size_t index = 0; index < list.passes.size(); ++index) {
        const rt::pass& pass = list.passes[index];
        const band rows = rows_wanted_[index];
        const bool draws = (pass.batch_count > 0 || !pass.cleared.empty()) && !drawn_.holds(pass, list, rows);
        drawn_now_.push_back(draws);
        if (!draws) continue;
        if (pass.target == rt::layer::window) note_outside(pass, list);
        drawn_.drew(pass, list, rows);
    }
    const bool outside_held = inside && window_drawn_.holds(window_.pixels, outside_);
    for (std::size_t index = 0; index < list.passes.size(); ++index)
        if (drawn_now_[index])
            draw_pass(list.passes[index], list,
                      outside_held && list.passes[index].target == rt::layer::window ? inside : std::nullopt);
    window_drawn_.drew(window_.pixels, outside_);
    close_window();
    crew_.end_frame();
}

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
                touched =
                    hull(touched, rows_touched(std::span<const rt::vertex, 4>(
                                                   &list.vertices[static_cast<std::size_t>(quad) * 4], 4),
                                               work.scale));
        const band drawn = rows_left_to(reader, list, work, intersection(touched, {0, work.target.height}));
        for (auto batch = first; batch != first + reader.batch_count; ++batch) {
            if (batch->texture != rt::texture_ref::of_layer(pass.target)) continue;
            // A smoothed picture reads its neighbouring rows, and an effect may read anywhere.
            if (batch->smooth || !std::holds_alternative<rt::no_shader>(batch->effect)) return all;
            for (int quad = batch->first_quad; quad < batch->first_quad + batch->quad_count; ++quad) {
                const std::span<const rt::vertex, 4> corners(
                    &list.vertices[static_cast<std::size_t>(quad) * 4], 4);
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
                const auto covered = pixels_covered(
                    std::span<const rt::vertex, 4>(&list.vertices[static_cast<std::size_t>(quad) * 4], 4),
                    window_scale(list), window_.width);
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
            const std::span<const rt::vertex, 4> corners(&list.vertices[static_cast<std::size_t>(quad) * 4],
                                                         4);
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

screenshot cpu_renderer::capture(rt::layer which) const {
    const pixel_view pixels = view_of(which);
    screenshot shot{pixels.width, pixels.height, {}};
    shot.pixels.reserve(static_cast<std::size_t>(pixels.width) * pixels.height);
    for (int y = 0; y < pixels.height; ++y)
        for (const std::uint32_t pixel : std::span(pixels.row(y), static_cast<std::size_t>(pixels.width)))
            shot.pixels.push_back({static_cast<std::uint8_t>(pixel >> 16),
                                   static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel)});
    return shot;
}

pixel_view cpu_renderer::open_window() {
    surface_ = screen_.surface();
    if (surface_ == nullptr)
        throw device_error(std::string("The window lost its pixels (") + SDL_GetError() + ").");
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    const SDL_PixelFormat& format = *surface_->format;
    if (format.BytesPerPixel == 4 && format.Rmask == 0xFF0000 && format.Gmask == 0xFF00 &&
        format.Bmask == 0xFF)
        return {static_cast<std::uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                surface_->pitch / static_cast<int>(sizeof(std::uint32_t))};
    if (window_copy_.width != surface_->w || window_copy_.height != surface_->h)
        window_copy_ = picture(surface_->w, surface_->h);
    return window_copy_.view();
}

void cpu_renderer::close_window() {
    if (window_.pixels == window_copy_.pixels.data())
        SDL_ConvertPixels(window_copy_.width, window_copy_.height, SDL_PIXELFORMAT_ARGB8888,
                          window_copy_.pixels.data(),
                          window_copy_.width * static_cast<int>(sizeof(std::uint32_t)),
                          surface_->format->format, surface_->pixels, surface_->pitch);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

pixel_view cpu_renderer::view_of(rt::layer which) const {
    if (which == rt::layer::window) return window_;
    // The layers' pixels are only written through views, while a pass draws.
    auto& layer = const_cast<picture&>(
        layers_.at(static_cast<std::size_t>(which))); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return layer.view();
}

pixel_view cpu_renderer::source_of(rt::texture_ref which) {
    switch (which.from) {
    case rt::texture_ref::kind::page:
        return pages_
            .resident(static_cast<std::size_t>(which.index),
                      [](const rt::atlas_page& atlas, std::vector<std::uint8_t> texels) {
                          return page{std::move(texels), atlas.width, atlas.height};
                      })
            .view();
    case rt::texture_ref::kind::layer: return view_of(static_cast<rt::layer>(which.index));
    case rt::texture_ref::kind::blank: break;
    }
    return {&blank_, 1, 1, 1};
}

cpu_renderer::prepared_batch cpu_renderer::prepare(const rt::batch& batch) {
    prepared_batch prepared{&batch,
                            {.source = source_of(batch.texture),
                             .effect = &batch.effect,
                             .blend = batch.blend,
                             .smooth = batch.smooth,
                             .limits = batch.texel_limits}};
    if (const auto* scroll = std::get_if<rt::texture_shader>(&batch.effect)) {
        const texture_pattern pattern = pattern_of(assets_, *scroll);
        prepared.state.pattern = source_of(pattern.texture);
        prepared.state.pattern_square = pattern.square;
    }
    return prepared;
}

cpu_renderer::pass_work cpu_renderer::work_of(const rt::pass& pass, const rt::draw_list& list,
                                              const std::optional<pixel_area>& clip) const {
    pass_work work{
        .pass = &pass, .target = view_of(pass.target), .on_window = pass.target == rt::layer::window};
    work.columns = clip ? clip->columns : band{0, work.target.width};
    if (work.on_window)
        work.scale = {work.target.width / list.window_size.x, work.target.height / list.window_size.y};
    return work;
}

void cpu_renderer::draw_pass(const rt::pass& pass, const rt::draw_list& list,
                             const std::optional<pixel_area>& clip) {
    pass_work work = work_of(pass, list, clip);

    // Sources are found on this thread, which is the only one that may load pages.
    prepared_.clear();
    band touched = rows_touched(pass, work.target.height);
    quad_rows_.clear();
    covers_.clear();
    for (int index = pass.first_batch; index < pass.first_batch + pass.batch_count; ++index) {
        const rt::batch& batch = list.batches[static_cast<std::size_t>(index)];
        prepared_.push_back(prepare(batch));
        const auto first = static_cast<std::size_t>(batch.first_quad) * 4;
        for (std::size_t quad = first; quad < first + static_cast<std::size_t>(batch.quad_count) * 4;
             quad += 4) {
            const std::span<const rt::vertex, 4> corners(&list.vertices[quad], 4);
            if (batch.blend == rt::blend_mode::replace) {
                const auto covered = pixels_covered(corners, work.scale, work.target.width);
                if (covered && covered->first.top < covered->first.bottom &&
                    covered->second.top < covered->second.bottom)
                    covers_.push_back({static_cast<int>(quad_rows_.size()), covered->first, covered->second});
            }
            // The very rows that draw_quad finds the quad in, by the same sums, so that a band passes over
            // just the quads that draw_quad would find outside it.
            quad_rows_.push_back(rows_touched(corners, work.scale));
            touched = hull(touched, quad_rows_.back());
        }
    }
    work.rows = intersection(rows_left_to(pass, list, work, intersection(touched, {0, work.target.height})),
                             rows_wanted_[static_cast<std::size_t>(&pass - list.passes.data())]);
    if (clip) work.rows = intersection(work.rows, clip->rows);
    if (work.rows.top >= work.rows.bottom) return;

    tinted_->begin_pass();
    const int pixels = (work.rows.bottom - work.rows.top) * (work.columns.bottom - work.columns.top);
    const int most_bands = crew_.threads() * crew_.threads() * bands_per_thread_for_each_thread;
    const int bands = std::clamp(pixels / pixels_worth_a_band, 1, most_bands);
    const int height = work.rows.bottom - work.rows.top;
    crew_.run(bands, [&](int index) {
        draw_band(work, list,
                  {work.rows.top + height * index / bands, work.rows.top + height * (index + 1) / bands});
    });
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
                if (const auto covered = pixels_covered(
                        std::span<const rt::vertex, 4>(&list.vertices[static_cast<std::size_t>(quad) * 4], 4),
                        work.scale, work.target.width))
                    add(*covered);
        }
    }
}

void cpu_renderer::draw_band(const pass_work& work, const rt::draw_list& list, band rows) const {
    const rt::pass& pass = *work.pass;
    const pixel_view& target = work.target;
    // Whatever lies under the last picture that replaces the band's every pixel is never seen.
    const auto spans_band = [&](const cover& each) {
        return each.rows.top <= rows.top && each.rows.bottom >= rows.bottom;
    };
    const auto hidden = std::find_if(covers_.rbegin(), covers_.rend(), [&](const cover& each) {
        return spans_band(each) && each.columns.top == 0 && each.columns.bottom == target.width;
    });
    const int first_seen = hidden == covers_.rend() ? 0 : hidden->quad;
    if (!pass.cleared.empty() && hidden == covers_.rend()) {
        const auto [area_rows, all_columns] = pixels_cleared(pass, target.width, target.height);
        const band cleared = intersection(rows, area_rows);
        const band area_columns = intersection(all_columns, work.columns);
        const std::uint32_t fill = opaque_or_clear(pass.clear_colour, pass.clear_opaque);
        // Nor is the clear where a picture later replaces the band's rows, as the doubled game image and
        // the window's frame do.
        std::vector<band> kept;
        for (const std::vector<cover>* covers : {&covers_, &later_covers_})
            for (const cover& each : *covers)
                if (spans_band(each)) kept.push_back(each.columns);
        std::sort(kept.begin(), kept.end(), [](band a, band b) { return a.top < b.top; });
        const auto fill_row = [&](std::uint32_t* from, std::uint32_t* to) {
            if (work.on_window)
                fill_past_the_cache(from, static_cast<std::size_t>(to - from), fill);
            else
                fill_pixels(from, static_cast<std::size_t>(to - from), fill);
        };
        int from = area_columns.top;
        for (const band& each : kept) {
            if (each.top > from) {
                const int to = std::min(each.top, area_columns.bottom);
                for (int y = cleared.top; y < cleared.bottom && from < to; ++y)
                    fill_row(target.row(y) + from, target.row(y) + to);
            }
            from = std::max(from, each.bottom);
        }
        for (int y = cleared.top; y < cleared.bottom && from < area_columns.bottom; ++y)
            fill_row(target.row(y) + from, target.row(y) + area_columns.bottom);
        if (work.on_window) finish_writing_past_the_cache();
    }
    if (rows.top >= rows.bottom) return;

    const image band_image =
        wrap(target, rows.top, rows.bottom, work.on_window ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8);
    auto reach = quad_rows_.begin();
    int seen = -first_seen;
    // Each quad is drawn once the band has found the next one: the band passes over most of the list, so
    // that a quad's corners are seldom in the cache, and they are fetched while the one before is drawn.
    const prepared_batch* waiting_batch = nullptr;
    const rt::vertex* waiting = nullptr;
    for (const prepared_batch& prepared : prepared_) {
        const rt::batch& batch = *prepared.batch;
        for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count;
             ++quad, ++reach, ++seen) {
            if (seen < 0 || reach->top >= rows.bottom || reach->bottom <= rows.top) continue;
            const rt::vertex* corners = &list.vertices[static_cast<std::size_t>(quad) * 4];
            fetch_ahead(corners);
            if (waiting != nullptr) draw_quad(work, *waiting_batch, waiting, rows, band_image.get());
            waiting_batch = &prepared;
            waiting = corners;
        }
    }
    if (waiting != nullptr) draw_quad(work, *waiting_batch, waiting, rows, band_image.get());
}

} // namespace platform
