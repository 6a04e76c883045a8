#include "platform/drawing/cpu/cpu_renderer.h"
#include "platform/drawing/cpu/cpu_pixel_writes.h"

#include "platform/device_error.h"
#include "platform/drawing/cpu/cpu_scale.h"
#include "platform/drawing/cpu/cpu_tint.h"
#include "platform/drawing/gl/texture_pattern.h"
#include "platform/owned.h"
#include "platform/window/window.h"

#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace platform {
namespace {

using image = owned<pixman_image_t, pixman_image_unref>;

/// A pass smaller than this is drawn by the frame's thread alone: handing it over would cost more.
constexpr int pixels_worth_a_band = 32 * 1024;
/// Several bands for each thread even out passes whose drawing crowds into some of their rows.
constexpr int bands_per_thread = 8;

/// An RGBA page turned into our pixels, 0xAARRGGBB in memory order B, G, R, A.
std::vector<std::uint8_t> swap_red_and_blue(std::vector<std::uint8_t> texels) {
    for (std::size_t at = 0; at + 3 < texels.size(); at += 4) std::swap(texels[at], texels[at + 2]);
    return texels;
}

std::uint32_t opaque_or_clear(rt::colour fill, bool opaque) {
    return (opaque ? 0xFF000000U : 0U) | static_cast<std::uint32_t>(fill.red) << 16 |
           static_cast<std::uint32_t>(fill.green) << 8 | fill.blue;
}

/// The whole pixels whose centres lie from `from` up to `to`.
std::pair<int, int> centres_between(double from, double to) {
    return {static_cast<int>(std::ceil(from - 0.5)), static_cast<int>(std::ceil(to - 0.5))};
}

band intersection(band a, band b) {
    return {std::max(a.top, b.top), std::min(a.bottom, b.bottom)};
}

image wrap(const pixel_view& pixels, int top, int bottom, pixman_format_code_t format) {
    return image(pixman_image_create_bits_no_clear(format, pixels.width, bottom - top, pixels.row(top),
                                                   pixels.stride * static_cast<int>(sizeof(std::uint32_t))));
}

pixman_op_t operator_of(rt::blend_mode blend) {
    switch (blend) {
    case rt::blend_mode::add: return PIXMAN_OP_ADD;
    case rt::blend_mode::replace: return PIXMAN_OP_SRC;
    case rt::blend_mode::normal:
    case rt::blend_mode::subtract: break;
    }
    return PIXMAN_OP_OVER;
}

std::uint16_t wide(int level) {
    return static_cast<std::uint16_t>(level * 257);
}

/// The tint and alpha of a vertex, premultiplied in 8 bits.
pixman_color_t premultiplied(const rt::vertex& corner) {
    const auto times_alpha = [&](std::uint8_t channel) { return (channel * corner.alpha + 127) / 255; };
    return {wide(times_alpha(corner.tint.red)), wide(times_alpha(corner.tint.green)),
            wide(times_alpha(corner.tint.blue)), wide(corner.alpha)};
}

/// How pixman draws a tint over in sums of light: the picture's own colours through `own`, channel by
/// channel, and for the tint effect `added` through the picture's alpha.
struct light_sums {
    pixman_color_t own{};
    pixman_color_t added{};
};

light_sums light_of(const rt::vertex& corner, const rt::tint_shader* tinted) {
    const pixman_color_t vertex = premultiplied(corner);
    const double strength = tinted != nullptr ? tinted->strength : 0;
    const auto scaled = [&](std::uint16_t channel, double by) {
        return static_cast<std::uint16_t>(std::lround(channel * by));
    };
    light_sums sums{.own = {scaled(vertex.red, 1 - strength), scaled(vertex.green, 1 - strength),
                            scaled(vertex.blue, 1 - strength), vertex.alpha}};
    if (tinted != nullptr) {
        const double lit = strength * vertex.alpha;
        sums.added = {scaled(1, tinted->red * lit), scaled(1, tinted->green * lit),
                      scaled(1, tinted->blue * lit), 0};
    }
    return sums;
}

/// A colour as pixman keeps a solid one, 8 bits a channel in a texel's order.
std::uint32_t eight_bits(const pixman_color_t& colour) {
    return static_cast<std::uint32_t>(colour.alpha >> 8) << 24 |
           static_cast<std::uint32_t>(colour.red >> 8) << 16 |
           static_cast<std::uint32_t>(colour.green >> 8) << 8 | static_cast<std::uint32_t>(colour.blue >> 8);
}

bool is_whole(double value) {
    return value == std::floor(value);
}

/// pixman draws a tint as sums of light, which only ever add: a tint that reaches beyond the picture's own
/// colours or the tint's, to be clamped, is filled by hand, as are the other effects.
bool composites_as_light(const rt::shader& effect) {
    const auto* tinted = std::get_if<rt::tint_shader>(&effect);
    if (tinted == nullptr) return std::holds_alternative<rt::no_shader>(effect);
    const auto part = [](double value) { return value >= 0 && value <= 1; };
    return part(tinted->red) && part(tinted->green) && part(tinted->blue) && part(tinted->strength);
}

/// The pixels that lie wholly within a square quad, in pixels of the target: its rows, and its columns
/// within the target; none for other quads.
std::optional<std::pair<band, band>> pixels_covered(std::span<const rt::vertex, 4> corners, rt::vec2 scale,
                                                    int width) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    for (const rt::vertex& corner : corners)
        if ((corner.x != left && corner.x != right) || (corner.y != top && corner.y != bottom))
            return std::nullopt;
    // Opposite corners apart both ways, and the next one apart only one way: a rectangle, not a line.
    const bool square = corners[0].x != corners[2].x && corners[0].y != corners[2].y &&
                        corners[1].x != corners[3].x && corners[1].y != corners[3].y &&
                        (corners[0].x == corners[1].x) != (corners[0].y == corners[1].y);
    if (!square) return std::nullopt;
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

/// Whether any of the pass's batches takes its texels from `which`.
bool reads(const rt::pass& pass, const rt::draw_list& list, rt::layer which) {
    const auto first = list.batches.begin() + pass.first_batch;
    return std::any_of(first, first + pass.batch_count, [&](const rt::batch& batch) {
        return batch.texture == rt::texture_ref::of_layer(which);
    });
}

bool same_colour(const rt::vertex& a, const rt::vertex& b) {
    return a.tint == b.tint && a.alpha == b.alpha;
}

bool of_one_colour(std::span<const rt::vertex, 4> quad) {
    return same_colour(quad[0], quad[1]) && same_colour(quad[0], quad[2]) && same_colour(quad[0], quad[3]);
}

/// Whether a quad's texels lie on whole texels of `source`, and hold some.
bool of_whole_texels(const rt::rect& texels, const pixel_view& source) {
    return is_whole(texels.left) && is_whole(texels.top) && is_whole(texels.right) &&
           is_whole(texels.bottom) && texels.left >= 0 && texels.top >= 0 && texels.right <= source.width &&
           texels.bottom <= source.height && texels.width() > 0 && texels.height() > 0;
}

/// Sets the transform that takes the target's pixels back to the texels of a picture whose top-left corner
/// lies at `corner`, and whose texels step by `across` and `down`. Says false for a picture squashed flat.
bool turn_back(pixman_image_t* picture, rt::vec2 corner, rt::vec2 across, rt::vec2 down) {
    const std::optional<way_back> back = way_back_of(corner, across, down);
    if (!back) return false;
    pixman_transform fixed{};
    for (std::size_t row = 0; row < back->size(); ++row)
        std::copy(back->at(row).begin(), back->at(row).end(), std::begin(fixed.matrix[row]));
    fixed.matrix[2][2] = pixman_fixed_1;
    pixman_image_set_transform(picture, &fixed);
    return true;
}

} // namespace

namespace {

scaled_blend scaled_blend_of(rt::blend_mode blend) {
    switch (blend) {
    case rt::blend_mode::add: return scaled_blend::add;
    case rt::blend_mode::replace: return scaled_blend::replace;
    case rt::blend_mode::normal:
    case rt::blend_mode::subtract: break;
    }
    return scaled_blend::over;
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

void cpu_renderer::render(const rt::draw_list& list) {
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
    drawn_now_.clear();
    for (const rt::pass& pass : list.passes) {
        const bool draws = (pass.batch_count > 0 || !pass.cleared.empty()) && !drawn_.holds(pass, list);
        drawn_now_.push_back(draws);
        if (!draws) continue;
        if (pass.target == rt::layer::window) note_outside(pass, list);
        drawn_.drew(pass, list);
    }
    const bool outside_held = inside && window_drawn_.holds(window_.pixels, outside_);
    for (std::size_t index = 0; index < list.passes.size(); ++index)
        if (drawn_now_[index])
            draw_pass(list.passes[index], list,
                      outside_held && list.passes[index].target == rt::layer::window ? inside : std::nullopt);
    window_drawn_.drew(window_.pixels, outside_);
    close_window();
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

void cpu_renderer::draw_pass(const rt::pass& pass, const rt::draw_list& list,
                             const std::optional<pixel_area>& clip) {
    pass_work work{
        .pass = &pass, .target = view_of(pass.target), .on_window = pass.target == rt::layer::window};
    work.columns = clip ? clip->columns : band{0, work.target.width};
    if (work.on_window)
        work.scale = {work.target.width / list.window_size.x, work.target.height / list.window_size.y};

    // Sources are found on this thread, which is the only one that may load pages.
    prepared_.clear();
    double top = pass.cleared.empty() ? work.target.height : pass.cleared.top;
    double bottom = pass.cleared.empty() ? 0 : pass.cleared.bottom;
    if (!pass.cleared.empty() && pass.clear_opaque) {
        top = 0;
        bottom = work.target.height;
    }
    quad_rows_.clear();
    covers_.clear();
    for (int index = pass.first_batch; index < pass.first_batch + pass.batch_count; ++index) {
        const rt::batch& batch = list.batches[static_cast<std::size_t>(index)];
        prepared_.push_back(prepare(batch));
        const auto first = static_cast<std::size_t>(batch.first_quad) * 4;
        for (std::size_t quad = first; quad < first + static_cast<std::size_t>(batch.quad_count) * 4;
             quad += 4) {
            const std::span<const rt::vertex, 4> corners(&list.vertices[quad], 4);
            const auto [quad_top, quad_bottom] =
                std::minmax({corners[0].y * work.scale.y, corners[1].y * work.scale.y,
                             corners[2].y * work.scale.y, corners[3].y * work.scale.y});
            if (batch.blend == rt::blend_mode::replace) {
                const auto covered = pixels_covered(corners, work.scale, work.target.width);
                if (covered && covered->first.top < covered->first.bottom &&
                    covered->second.top < covered->second.bottom)
                    covers_.push_back({static_cast<int>(quad_rows_.size()), covered->first, covered->second});
            }
            // A row more each way than the quad reaches, so that no band skips a quad it might touch.
            quad_rows_.push_back(
                {static_cast<int>(std::floor(quad_top)) - 1, static_cast<int>(std::ceil(quad_bottom)) + 1});
            top = std::min(top, quad_top);
            bottom = std::max(bottom, quad_bottom);
        }
    }
    work.rows = intersection({static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(bottom))},
                             {0, work.target.height});
    find_later_covers(pass, list, work);
    // Rows that a later pass replaces from side to side needn't be drawn now.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const cover& each : later_covers_) {
            if (each.columns.top > 0 || each.columns.bottom < work.target.width) continue;
            if (each.rows.top <= work.rows.top && each.rows.bottom > work.rows.top) {
                work.rows.top = each.rows.bottom;
                trimmed = true;
            }
            if (each.rows.bottom >= work.rows.bottom && each.rows.top < work.rows.bottom) {
                work.rows.bottom = each.rows.top;
                trimmed = true;
            }
        }
    }
    if (clip) work.rows = intersection(work.rows, clip->rows);
    if (work.rows.top >= work.rows.bottom) return;

    tinted_->begin_pass();
    const int pixels = (work.rows.bottom - work.rows.top) * (work.columns.bottom - work.columns.top);
    const int bands = std::clamp(pixels / pixels_worth_a_band, 1, crew_.threads() * bands_per_thread);
    const int height = work.rows.bottom - work.rows.top;
    crew_.run(bands, [&](int index) {
        draw_band(work, list,
                  {work.rows.top + height * index / bands, work.rows.top + height * (index + 1) / bands});
    });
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
    for (const prepared_batch& prepared : prepared_) {
        const rt::batch& batch = *prepared.batch;
        for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad, ++reach, ++seen)
            if (seen >= 0 && reach->top < rows.bottom && reach->bottom > rows.top)
                draw_quad(work, prepared, &list.vertices[static_cast<std::size_t>(quad) * 4], rows,
                          band_image.get());
    }
}

bool cpu_renderer::draw_plain_sprite(const pass_work& work, const prepared_batch& prepared,
                                     std::span<const rt::vertex, 4> quad, const std::array<rt::vec2, 4>& at,
                                     band rows) const {
    const rt::batch& batch = *prepared.batch;
    // Upright, its corners on two rows and two columns, as a sprite is put down: none of the general
    // path's questions about turns and skews need asking.
    if (batch.texture.from == rt::texture_ref::kind::blank || batch.smooth ||
        batch.blend != rt::blend_mode::normal || !std::holds_alternative<rt::no_shader>(batch.effect) ||
        at[1].y != at[0].y || at[3].x != at[0].x || at[2].x != at[1].x || at[2].y != at[3].y ||
        !of_one_colour(quad))
        return false;
    const pixel_view& source = prepared.state.source;
    const rt::rect texels{quad[0].u, quad[0].v, quad[2].u, quad[2].v};
    if (!of_whole_texels(texels, source)) return false;
    const rt::vec2 unit_across = (at[1] - at[0]) * (1 / texels.width());
    const rt::vec2 unit_down = (at[3] - at[0]) * (1 / texels.height());
    // At its own size it needs no resampling, and the compositing library draws it.
    if (unit_across == rt::vec2{1, 0} && unit_down == rt::vec2{0, 1}) return false;

    const auto [left, right] = centres_between(std::min(at[0].x, at[1].x), std::max(at[0].x, at[1].x));
    const auto [top, bottom] = centres_between(std::min(at[0].y, at[3].y), std::max(at[0].y, at[3].y));
    const int first_column = std::max(work.columns.top, left);
    const int width = std::min(work.columns.bottom, right) - first_column;
    const int first_row = std::max(top, rows.top);
    const int height = std::min(bottom, rows.bottom) - first_row;
    if (width <= 0 || height <= 0) return true;
    // Its rim reads what lies beyond the picture on its page, clamped at the page's edge, as OpenGL does.
    constexpr int rim = 1;
    scaled_picture scaled{.source = source, .alpha = quad[0].alpha, .opaque_target = work.on_window};
    rt::vec2 corner = at[0] - unit_across * texels.left - unit_down * texels.top;
    if (quad[0].tint != rt::white) {
        // Tinted as each texel is read, from where a tinted copy would start (see below).
        const copied_area area = area_copied(source, texels, rim);
        scaled.source = {source.row(area.top) + area.left, area.width, area.height, source.stride};
        scaled.tint = quad[0].tint;
        corner = at[0] - unit_across * (texels.left - area.left) - unit_down * (texels.top - area.top);
    }
    const std::optional<way_back> back = upright_way_back_of(corner, unit_across.x, unit_down.y);
    if (!back) return true;
    scaled.back = *back;
    draw_scaled(scaled, work.target, {first_column, first_column + width}, {first_row, first_row + height});
    return true;
}

void cpu_renderer::draw_quad(const pass_work& work, const prepared_batch& prepared, const rt::vertex* corners,
                             band rows, void* band_image) const {
    const std::span<const rt::vertex, 4> quad(corners, 4);
    std::array<rt::vec2, 4> at{};
    for (std::size_t corner = 0; corner < 4; ++corner)
        at[corner] = {quad[corner].x * work.scale.x, quad[corner].y * work.scale.y};
    const auto [low_y, high_y] = std::minmax({at[0].y, at[1].y, at[2].y, at[3].y});
    const band covered =
        intersection(rows, {static_cast<int>(std::floor(low_y)), static_cast<int>(std::ceil(high_y))});
    if (covered.top >= covered.bottom || draw_plain_sprite(work, prepared, quad, at, rows)) return;

    const fill_state& state = prepared.state;
    const rt::batch& batch = *prepared.batch;
    const bool blank = batch.texture.from == rt::texture_ref::kind::blank;
    const rt::vec2 across = at[1] - at[0];
    const rt::vec2 down = at[3] - at[0];
    const rt::vec2 skew = at[2] - at[1] - down;
    constexpr double tolerance = 1e-3;
    const bool parallelogram = std::abs(skew.x) < tolerance && std::abs(skew.y) < tolerance;
    const bool upright = parallelogram && ((across.y == 0 && down.x == 0) || (across.x == 0 && down.y == 0));
    const rt::rect texels{quad[0].u, quad[0].v, quad[2].u, quad[2].v};
    const bool one_colour = of_one_colour(quad);
    const bool whole_texels = of_whole_texels(texels, state.source);
    // A turned quad is composited over its bounds, where a copy would wipe what lies around it, and where
    // smoothing would fringe pixels whose centres lie outside it.
    const bool composited =
        composites_as_light(batch.effect) && batch.blend != rt::blend_mode::subtract && one_colour &&
        (blank ? upright && std::holds_alternative<rt::no_shader>(batch.effect)
               : whole_texels &&
                     (batch.blend == rt::blend_mode::replace || batch.smooth ? upright : parallelogram));
    if (!composited) {
        std::array<fill_corner, 4> filled{};
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const rt::vertex& from = quad[corner];
            const float alpha = static_cast<float>(from.alpha) / 255;
            const auto part = [&](std::uint8_t channel) { return static_cast<float>(channel) / 255 * alpha; };
            filled[corner] = {at[corner].x,
                              at[corner].y,
                              from.x + work.pass->origin.x,
                              from.y + work.pass->origin.y,
                              from.u,
                              from.v,
                              {part(from.tint.red), part(from.tint.green), part(from.tint.blue), alpha}};
        }
        fill_quad(state, filled, work.target, covered, work.columns);
        return;
    }

    auto* destination = static_cast<pixman_image_t*>(band_image);
    const auto [low_x, high_x] = std::minmax({at[0].x, at[1].x, at[2].x, at[3].x});
    const auto [left, right] = centres_between(low_x, high_x);
    const auto [top, bottom] = centres_between(low_y, high_y);
    const int first_column = std::max(work.columns.top, left);
    const int width = std::min(work.columns.bottom, right) - first_column;
    const int first_row = std::max(top, rows.top);
    const int height = std::min(bottom, rows.bottom) - first_row;
    if (width <= 0 || height <= 0) return;
    const pixman_op_t op = operator_of(batch.blend);

    if (blank) {
        const pixman_color_t colour = premultiplied(quad[0]);
        const image solid(pixman_image_create_solid_fill(&colour));
        pixman_image_composite32(op, solid.get(), nullptr, destination, 0, 0, 0, 0, first_column,
                                 first_row - rows.top, width, height);
        return;
    }

    const pixel_view& source = state.source;
    const int texel_width = static_cast<int>(texels.width());
    const int texel_height = static_cast<int>(texels.height());
    const double enlarged = across.x / texels.width();
    if (batch.blend == rt::blend_mode::replace && !batch.smooth && quad[0].tint == rt::white &&
        quad[0].alpha == 255 && std::holds_alternative<rt::no_shader>(batch.effect) && enlarged >= 2 &&
        is_whole(enlarged) && across.y == 0 && down == rt::vec2{0, enlarged * texels.height()} &&
        is_whole(at[0].x) && is_whole(at[0].y)) {
        // The game image, doubled into the window: pixman's general scaling reads each texel four times.
        copy_enlarged(source, texels, static_cast<int>(enlarged), at[0], work.target,
                      {first_column, first_column + width}, {first_row, first_row + height});
        return;
    }
    const rt::vec2 unit_across = across * (1 / texels.width());
    const rt::vec2 unit_down = down * (1 / texels.height());
    const bool resampled = unit_across != rt::vec2{1, 0} || unit_down != rt::vec2{0, 1};
    // Resampled upright, the quad's own edges bound it, and its rim reads what lies beyond the picture on
    // its page, clamped at the page's edge, as OpenGL does: smoothed, it fades into the clear around it.
    // Turned, the picture's edge is the quad's.
    const bool whole_page = resampled && upright;
    const rt::vec2 picture_corner =
        whole_page ? at[0] - unit_across * texels.left - unit_down * texels.top : at[0];
    const auto* tinted = std::get_if<rt::tint_shader>(&batch.effect);
    const bool tinted_by_copy =
        tinted == nullptr && quad[0].tint != rt::white && batch.blend == rt::blend_mode::normal;
    // The tint effect drawn over is its shadow, light and glow in turn, three passes of the library over the
    // quad that each resample the picture; sampled nearest, or not resampled, that is the same to the bit
    // as a copy of the picture lit once and drawn over (see tinted_copies::lit). Smoothed, the copy would
    // be mixed after its rounding, so that stays with the library.
    const bool lit_by_copy =
        tinted != nullptr && batch.blend == rt::blend_mode::normal && (!batch.smooth || !resampled);
    const auto lit_copy = [&](int rim) -> const tinted_copy& {
        const light_sums sums = light_of(quad[0], tinted);
        return tinted_->lit(source, texels, rim, {eight_bits(sums.own), eight_bits(sums.added)});
    };
    if (resampled && (tinted == nullptr ? quad[0].tint == rt::white || tinted_by_copy : lit_by_copy)) {
        // Scaled or turned in one step, as nearly every such picture is: drawn by hand, from a copy of its
        // texels tinted once where it has a tint (see below).
        scaled_picture scaled{.source = whole_page ? source
                                                   : pixel_view{source.row(static_cast<int>(texels.top)) +
                                                                    static_cast<std::ptrdiff_t>(texels.left),
                                                                texel_width, texel_height, source.stride},
                              .smooth = batch.smooth,
                              .alpha = lit_by_copy ? std::uint8_t{255} : quad[0].alpha,
                              .blend = scaled_blend_of(batch.blend),
                              .opaque_target = work.on_window};
        rt::vec2 corner = picture_corner;
        const int rim = whole_page ? 1 : 0;
        if (tinted_by_copy && !batch.smooth) {
            // Sampled nearest, each pixel is one texel, tinted as it is read: a particle's tint changes
            // with its age, and a copy for each would tint all its texels to draw a few of them. The
            // texels are those of the copy, from where it would start, so that each pixel reads the same.
            const copied_area area = area_copied(source, texels, rim);
            scaled.source = {source.row(area.top) + area.left, area.width, area.height, source.stride};
            scaled.tint = quad[0].tint;
            corner = at[0] - unit_across * (texels.left - area.left) - unit_down * (texels.top - area.top);
        } else if (tinted_by_copy || lit_by_copy) {
            const tinted_copy& copy =
                lit_by_copy ? lit_copy(rim) : tinted_->of(source, texels, rim, quad[0].tint);
            scaled.source = copy.view();
            corner = at[0] - unit_across * (texels.left - copy.left) - unit_down * (texels.top - copy.top);
        }
        const std::optional<way_back> back = way_back_of(corner, unit_across, unit_down);
        if (!back) return;
        scaled.back = *back;
        // Upright pictures clamp at the page's edge, turned ones are clear beyond their own; a quarter turn
        // of the whole page is left to the library.
        if (is_upright(scaled.back) == whole_page) {
            draw_scaled(scaled, work.target, {first_column, first_column + width},
                        {first_row, first_row + height});
            return;
        }
    }
    const int stride = source.stride * static_cast<int>(sizeof(std::uint32_t));
    const image picture(whole_page
                            ? pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, source.width, source.height,
                                                                source.pixels, stride)
                            : pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, texel_width, texel_height,
                                                                source.row(static_cast<int>(texels.top)) +
                                                                    static_cast<std::ptrdiff_t>(texels.left),
                                                                stride));
    image mask;
    if (quad[0].alpha != 255) {
        const pixman_color_t colour{0, 0, 0, wide(quad[0].alpha)};
        mask.reset(pixman_image_create_solid_fill(&colour));
    }

    int source_x = first_column;
    int source_y = first_row;
    if (!resampled) {
        // A picture that sits where it would on whole pixels needs no resampling at all.
        source_x -= static_cast<int>(std::ceil(at[0].x - 0.5));
        source_y -= static_cast<int>(std::ceil(at[0].y - 0.5));
    } else if (!turn_back(picture.get(), picture_corner, unit_across, unit_down)) {
        return;
    } else {
        pixman_image_set_filter(picture.get(), batch.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                                nullptr, 0);
        pixman_image_set_repeat(picture.get(), whole_page ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    }
    const auto put = [&](pixman_op_t how, pixman_image_t* through) {
        pixman_image_composite32(how, picture.get(), through, destination, source_x, source_y, 0, 0,
                                 first_column, first_row - rows.top, width, height);
    };
    if (quad[0].tint == rt::white && tinted == nullptr) {
        put(op, mask.get());
        return;
    }
    if (!resampled && lit_by_copy) {
        const tinted_copy& copy = lit_copy(0);
        const image lit_picture(pixman_image_create_bits_no_clear(
            PIXMAN_a8r8g8b8, copy.width, copy.height, const_cast<std::uint32_t*>(copy.texels.data()),
            copy.width * static_cast<int>(sizeof(std::uint32_t))));
        pixman_image_composite32(PIXMAN_OP_OVER, lit_picture.get(), nullptr, destination, source_x, source_y,
                                 0, 0, first_column, first_row - rows.top, width, height);
        return;
    }
    if (resampled && tinted == nullptr && batch.blend == rt::blend_mode::normal) {
        // Resampling is the dear part, and the steps below would each resample the picture again: so a
        // copy of its texels tinted once is resampled and drawn over in one step. The rim of one texel is
        // what smoothing reads beyond the quad's edges; past the page's edge, both clamp.
        const tinted_copy& copy = tinted_->of(source, texels, whole_page ? 1 : 0, quad[0].tint);
        const image tinted_picture(pixman_image_create_bits_no_clear(
            PIXMAN_a8r8g8b8, copy.width, copy.height, const_cast<std::uint32_t*>(copy.texels.data()),
            copy.width * static_cast<int>(sizeof(std::uint32_t))));
        const rt::vec2 copy_corner =
            at[0] - unit_across * (texels.left - copy.left) - unit_down * (texels.top - copy.top);
        if (!turn_back(tinted_picture.get(), copy_corner, unit_across, unit_down)) return;
        pixman_image_set_filter(tinted_picture.get(),
                                batch.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(tinted_picture.get(), whole_page ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        pixman_image_composite32(PIXMAN_OP_OVER, tinted_picture.get(), mask.get(), destination, source_x,
                                 source_y, 0, 0, first_column, first_row - rows.top, width, height);
        return;
    }
    // pixman can't tint, but it can draw through a mask channel by channel, and a tint is linear in the
    // picture: its colours scaled, and its alpha's worth of the tint's colour added. Drawing over is then
    // done in steps: the picture's shadow, the light of its own colours, and the tint's.
    const light_sums sums = light_of(quad[0], tinted);
    const image light(pixman_image_create_solid_fill(&sums.own));
    pixman_image_set_component_alpha(light.get(), 1);
    if (batch.blend == rt::blend_mode::normal) put(PIXMAN_OP_OUT_REVERSE, mask.get());
    put(batch.blend == rt::blend_mode::replace ? PIXMAN_OP_SRC : PIXMAN_OP_ADD, light.get());
    if (tinted == nullptr || tinted->strength == 0) return;
    const image glow(pixman_image_create_solid_fill(&sums.added));
    pixman_image_composite32(PIXMAN_OP_ADD, glow.get(), picture.get(), destination, 0, 0, source_x, source_y,
                             first_column, first_row - rows.top, width, height);
}

} // namespace platform
