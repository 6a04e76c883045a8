#include "platform/drawing/cpu/cpu_renderer.h"
#include "platform/drawing/cpu/cpu_pass_geometry.h"
#include "platform/drawing/cpu/cpu_pixel_writes.h"

#include "platform/device_error.h"
#include "platform/drawing/cpu/cpu_tint.h"
#include "platform/drawing/gl/texture_pattern.h"
#include "platform/owned.h"
#include "platform/window/window.h"
#include "runtime/fetch_ahead.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace platform {
namespace {

using image = owned<pixman_image_t, pixman_image_unref>;

// A band asks for each quad's four corners ahead of drawing the one before it.
static_assert(4 * sizeof(rt::vertex) <= rt::bytes_fetched_ahead);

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
        for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad) {
            const rt::quad_vertices corners = rt::quad_at(list, quad);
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
            const rt::vertex* corners = rt::quad_at(list, quad).data();
            rt::fetch_ahead(corners);
            if (waiting != nullptr) draw_quad(work, *waiting_batch, waiting, rows, band_image.get());
            waiting_batch = &prepared;
            waiting = corners;
        }
    }
    if (waiting != nullptr) draw_quad(work, *waiting_batch, waiting, rows, band_image.get());
}

} // namespace platform
