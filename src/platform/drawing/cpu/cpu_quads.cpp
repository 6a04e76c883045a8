// One quad of a batch drawn into a band. What the quad is, found out once, picks one way of drawing it: a
// plain sprite by the short way, a picture scaled or turned by hand, the doubled game image copied, a solid
// colour or a picture composited by the library, and by hand, pixel by pixel, what the library can't draw.
#include "platform/drawing/cpu/cpu_renderer.h"

#include "platform/drawing/cpu/cpu_pixel_writes.h"
#include "platform/drawing/cpu/cpu_scale.h"
#include "platform/drawing/cpu/cpu_tint.h"
#include "platform/owned.h"

#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace platform {
namespace {

using image = owned<pixman_image_t, pixman_image_unref>;

/// The whole pixels whose centres lie from `from` up to `to`.
band centres_between(double from, double to) {
    return {static_cast<int>(std::ceil(from - 0.5)), static_cast<int>(std::ceil(to - 0.5))};
}

/// The pixels within `columns` and `rows` whose centres lie in the rectangle from `low` to `high`. Worked
/// out for nearly every quad drawn, so kept in line.
[[gnu::always_inline]] inline pixel_area pixels_within(rt::vec2 low, rt::vec2 high, band columns, band rows) {
    return {.rows = intersection(centres_between(low.y, high.y), rows),
            .columns = intersection(columns, centres_between(low.x, high.x))};
}

bool holds_none(const pixel_area& pixels) {
    return pixels.columns.bottom <= pixels.columns.top || pixels.rows.bottom <= pixels.rows.top;
}

/// The texels of `page` that `area` holds, read in place.
pixel_view part_of(const pixel_view& page, const copied_area& area) {
    return {page.row(area.top) + area.left, area.width, area.height, page.stride};
}

/// The whole texels `texels` of `page`, read in place.
pixel_view texels_of(const pixel_view& page, const rt::rect& texels) {
    return part_of(page, {static_cast<int>(texels.left), static_cast<int>(texels.top),
                          static_cast<int>(texels.width()), static_cast<int>(texels.height())});
}

/// The compositing library's picture of texels that it reads in place.
image picture_of(const pixel_view& texels) {
    return image(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, texels.width, texels.height,
                                                   texels.pixels,
                                                   texels.stride * static_cast<int>(sizeof(std::uint32_t))));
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

bool same_colour(const rt::vertex& a, const rt::vertex& b) {
    return a.tint == b.tint && a.alpha == b.alpha;
}

bool of_one_colour(rt::quad_vertices quad) {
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

scaled_blend scaled_blend_of(rt::blend_mode blend) {
    switch (blend) {
    case rt::blend_mode::add: return scaled_blend::add;
    case rt::blend_mode::replace: return scaled_blend::replace;
    case rt::blend_mode::normal:
    case rt::blend_mode::subtract: break;
    }
    return scaled_blend::over;
}

/// What a plain sprite's set-up takes from its texels and the size of its page alone. A particle system's
/// quads nearly all come one after another from the same texels, at sizes that differ, so a drawing thread
/// keeps the last sprite's and works it out again only for another.
class sprite_texels {
public:
    /// The set-up of `texels` on `page`, worked out anew only where they differ from the last ones.
    static const sprite_texels& of(const rt::rect& texels, const pixel_view& page) {
        thread_local sprite_texels last;
        if (texels != last.texels_ || page.width != last.page_width_ || page.height != last.page_height_)
            last = sprite_texels(texels, page);
        return last;
    }

    bool whole() const { return whole_; }
    /// One over the texels' width and height.
    rt::vec2 per_texel() const { return per_texel_; }
    /// Where a tinted copy with its rim would start, and what it would hold; only for whole texels.
    const copied_area& area() const { return area_; }

private:
    /// A sprite's rim reads what lies beyond the picture on its page, clamped at the page's edge, as
    /// OpenGL does.
    static constexpr int rim = 1;

    sprite_texels() = default;
    sprite_texels(const rt::rect& texels, const pixel_view& page)
        : texels_(texels), page_width_(page.width), page_height_(page.height),
          whole_(of_whole_texels(texels, page)), per_texel_{1 / texels.width(), 1 / texels.height()},
          area_(whole_ ? area_copied(page, texels, rim) : copied_area{}) {}

    rt::rect texels_;
    int page_width_ = 0;
    int page_height_ = 0;
    bool whole_ = false;
    rt::vec2 per_texel_;
    copied_area area_;
};

/// Whether a quad is upright, its corners on two rows and two columns, as a sprite is put down, and drawn
/// over, sampled nearest and with no effect: none of the general path's questions about turns and skews
/// need asking.
bool is_plain_sprite(const rt::batch& batch, rt::quad_vertices quad,
                     const std::array<rt::vec2, rt::quad_corners>& at) {
    return batch.texture.from != rt::texture_ref::kind::blank && !batch.smooth &&
           batch.blend == rt::blend_mode::normal && std::holds_alternative<rt::no_shader>(batch.effect) &&
           at[1].y == at[0].y && at[3].x == at[0].x && at[2].x == at[1].x && at[2].y == at[3].y &&
           of_one_colour(quad);
}

} // namespace

/// What draw_quad finds out about a quad, in the order that it asks, up to the way it is drawn; each way
/// reads only what was found before it was picked.
struct cpu_renderer::quad_facts {
    enum class way {
        none,         ///< No pixel of the band is drawn.
        plain_sprite, ///< A sprite resampled upright and nearest, over, with no effect.
        filled,       ///< By hand, pixel by pixel: what the library can't draw.
        solid,        ///< A blank texture's one colour, by the library.
        doubled,      ///< The game image enlarged into the window by a whole factor.
        resampled,    ///< Scaled or turned in one step, by hand where it can be.
        composited,   ///< By the library.
    };

    rt::quad_vertices corners;
    std::array<rt::vec2, rt::quad_corners> at{}; ///< In the target's pixels.
    band covered;                                ///< The band's rows that the quad touches.
    rt::rect texels;
    way how = way::none;
    /// A plain sprite's set-up.
    const sprite_texels* sprite = nullptr;
    rt::vec2 across;
    rt::vec2 down;
    bool parallelogram = false;
    bool upright = false;
    bool one_colour = false;
    bool whole_texels = false;
    bool composited = false;
    /// The pixels drawn, for all but the filled.
    pixel_area pixels;
    double enlarged = 0; ///< How many pixels a texel is across.
    /// The quad's steps for one texel across and down.
    rt::vec2 unit_across;
    rt::vec2 unit_down;
    bool resampled = false;
    /// Resampled upright, the quad's own edges bound it, and its rim reads what lies beyond the picture on
    /// its page, clamped at the page's edge, as OpenGL does: smoothed, it fades into the clear around it.
    /// Turned, the picture's edge is the quad's.
    bool whole_page = false;
    const rt::tint_shader* tinted = nullptr;
    bool tinted_by_copy = false;
    /// The tint effect drawn over is its shadow, light and glow in turn, three passes of the library over
    /// the quad that each resample the picture; sampled nearest, or not resampled, that is the same to the
    /// bit as a copy of the picture lit once and drawn over (see tinted_copies::lit). Smoothed, the copy
    /// would be mixed after its rounding, so that stays with the library.
    bool lit_by_copy = false;

    static quad_facts of(const pass_work& work, const prepared_batch& prepared, const rt::vertex* corners,
                         band rows);

    /// The texels of the page around the quad's own that a copy of them holds.
    int rim() const { return whole_page ? 1 : 0; }

    /// Where the top-left corner of a picture lies whose first texel is (`left`, `top`) on the quad's page.
    rt::vec2 corner_from(int left, int top) const {
        return at[0] - unit_across * (texels.left - left) - unit_down * (texels.top - top);
    }

    /// Where the top-left corner of the picture read from the page lies: the page's, or the quad's.
    rt::vec2 picture_corner() const { return whole_page ? corner_from(0, 0) : at[0]; }

    /// The quad's texels tinted once, or lit once by the tint effect.
    const tinted_copy& copied(tinted_copies& copies, const pixel_view& page) const {
        if (!lit_by_copy) return copies.of(page, texels, rim(), corners[0].tint);
        const light_sums sums = light_of(corners[0], tinted);
        return copies.lit(page, texels, rim(), {eight_bits(sums.own), eight_bits(sums.added)});
    }

    /// Has the library resample `picture`, whose top-left corner lies at `corner`, over the quad. Says false
    /// for a picture squashed flat.
    bool resample(pixman_image_t* picture, rt::vec2 corner, bool smooth) const {
        if (!turn_back(picture, corner, unit_across, unit_down)) return false;
        pixman_image_set_filter(picture, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(picture, whole_page ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        return true;
    }
};

cpu_renderer::quad_facts cpu_renderer::quad_facts::of(const pass_work& work, const prepared_batch& prepared,
                                                      const rt::vertex* corners, band rows) {
    quad_facts quad{.corners = rt::quad_vertices(corners, rt::quad_corners)};
    const rt::quad_vertices from = quad.corners;
    std::array<rt::vec2, rt::quad_corners>& at = quad.at;
    for (std::size_t corner = 0; corner < 4; ++corner)
        at[corner] = {from[corner].x * work.scale.x, from[corner].y * work.scale.y};
    const auto [low_y, high_y] = std::minmax({at[0].y, at[1].y, at[2].y, at[3].y});
    quad.covered =
        intersection(rows, {static_cast<int>(std::floor(low_y)), static_cast<int>(std::ceil(high_y))});
    if (quad.covered.top >= quad.covered.bottom) return quad;

    const rt::batch& batch = *prepared.batch;
    const pixel_view& source = prepared.state.source;
    quad.texels = {from[0].u, from[0].v, from[2].u, from[2].v};
    if (is_plain_sprite(batch, from, at)) {
        quad.sprite = &sprite_texels::of(quad.texels, source);
        if (quad.sprite->whole()) {
            quad.unit_across = (at[1] - at[0]) * quad.sprite->per_texel().x;
            quad.unit_down = (at[3] - at[0]) * quad.sprite->per_texel().y;
            // At its own size it needs no resampling, and the library draws it.
            if (quad.unit_across != rt::vec2{1, 0} || quad.unit_down != rt::vec2{0, 1}) {
                quad.pixels = pixels_within({std::min(at[0].x, at[1].x), std::min(at[0].y, at[3].y)},
                                            {std::max(at[0].x, at[1].x), std::max(at[0].y, at[3].y)},
                                            work.columns, rows);
                if (!holds_none(quad.pixels)) quad.how = way::plain_sprite;
                return quad;
            }
        }
    }

    const bool blank = batch.texture.from == rt::texture_ref::kind::blank;
    quad.across = at[1] - at[0];
    quad.down = at[3] - at[0];
    const rt::vec2 skew = at[2] - at[1] - quad.down;
    constexpr double tolerance = 1e-3;
    quad.parallelogram = std::abs(skew.x) < tolerance && std::abs(skew.y) < tolerance;
    quad.upright = quad.parallelogram &&
                   ((quad.across.y == 0 && quad.down.x == 0) || (quad.across.x == 0 && quad.down.y == 0));
    quad.one_colour = of_one_colour(from);
    quad.whole_texels = of_whole_texels(quad.texels, source);
    // A turned quad is composited over its bounds, where a copy would wipe what lies around it, and where
    // smoothing would fringe pixels whose centres lie outside it.
    quad.composited = composites_as_light(batch.effect) && batch.blend != rt::blend_mode::subtract &&
                      quad.one_colour &&
                      (blank ? quad.upright && std::holds_alternative<rt::no_shader>(batch.effect)
                             : quad.whole_texels && (batch.blend == rt::blend_mode::replace || batch.smooth
                                                         ? quad.upright
                                                         : quad.parallelogram));
    if (!quad.composited) {
        quad.how = way::filled;
        return quad;
    }

    const auto [low_x, high_x] = std::minmax({at[0].x, at[1].x, at[2].x, at[3].x});
    quad.pixels = pixels_within({low_x, low_y}, {high_x, high_y}, work.columns, rows);
    if (holds_none(quad.pixels)) return quad;
    if (blank) {
        quad.how = way::solid;
        return quad;
    }

    quad.enlarged = quad.across.x / quad.texels.width();
    if (batch.blend == rt::blend_mode::replace && !batch.smooth && from[0].tint == rt::white &&
        from[0].alpha == 255 && std::holds_alternative<rt::no_shader>(batch.effect) && quad.enlarged >= 2 &&
        is_whole(quad.enlarged) && quad.across.y == 0 &&
        quad.down == rt::vec2{0, quad.enlarged * quad.texels.height()} && is_whole(at[0].x) &&
        is_whole(at[0].y)) {
        quad.how = way::doubled;
        return quad;
    }

    quad.unit_across = quad.across * (1 / quad.texels.width());
    quad.unit_down = quad.down * (1 / quad.texels.height());
    quad.resampled = quad.unit_across != rt::vec2{1, 0} || quad.unit_down != rt::vec2{0, 1};
    quad.whole_page = quad.resampled && quad.upright;
    quad.tinted = std::get_if<rt::tint_shader>(&batch.effect);
    quad.tinted_by_copy =
        quad.tinted == nullptr && from[0].tint != rt::white && batch.blend == rt::blend_mode::normal;
    quad.lit_by_copy =
        quad.tinted != nullptr && batch.blend == rt::blend_mode::normal && (!batch.smooth || !quad.resampled);
    quad.how = quad.resampled && (quad.tinted == nullptr ? from[0].tint == rt::white || quad.tinted_by_copy
                                                         : quad.lit_by_copy)
                   ? way::resampled
                   : way::composited;
    return quad;
}

void cpu_renderer::draw_quad(const pass_work& work, const prepared_batch& prepared, const rt::vertex* corners,
                             band rows, void* band_image) const {
    const quad_facts quad = quad_facts::of(work, prepared, corners, rows);
    switch (quad.how) {
    case quad_facts::way::none: return;
    case quad_facts::way::plain_sprite: draw_plain_sprite(work, prepared, quad); return;
    case quad_facts::way::filled: fill_by_hand(work, prepared, quad); return;
    case quad_facts::way::solid: draw_solid(prepared, quad, rows, band_image); return;
    case quad_facts::way::doubled:
        // The game image, doubled into the window: pixman's general scaling reads each texel four times.
        copy_enlarged(prepared.state.source, quad.texels, static_cast<int>(quad.enlarged), quad.at[0],
                      work.target, quad.pixels.columns, quad.pixels.rows);
        return;
    case quad_facts::way::resampled:
        if (draw_resampled(work, prepared, quad)) return;
        break;
    case quad_facts::way::composited: break;
    }
    composite(prepared, quad, rows, band_image);
}

void cpu_renderer::draw_plain_sprite(const pass_work& work, const prepared_batch& prepared,
                                     const quad_facts& quad) {
    const pixel_view& source = prepared.state.source;
    const rt::vertex& first = quad.corners[0];
    scaled_picture scaled{.source = source, .alpha = first.alpha, .opaque_target = work.on_window};
    rt::vec2 corner = quad.corner_from(0, 0);
    if (first.tint != rt::white) {
        // Tinted as each texel is read, from where a tinted copy would start (see draw_resampled).
        const copied_area& area = quad.sprite->area();
        scaled.source = part_of(source, area);
        scaled.tint = first.tint;
        corner = quad.corner_from(area.left, area.top);
    }
    const std::optional<way_back> back = upright_way_back_of(corner, quad.unit_across.x, quad.unit_down.y);
    if (!back) return;
    scaled.back = *back;
    draw_scaled(scaled, work.target, quad.pixels.columns, quad.pixels.rows);
}

void cpu_renderer::fill_by_hand(const pass_work& work, const prepared_batch& prepared,
                                const quad_facts& quad) {
    std::array<fill_corner, 4> filled{};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const rt::vertex& from = quad.corners[corner];
        const rt::vec2 at = quad.at[corner];
        const float alpha = static_cast<float>(from.alpha) / 255;
        const auto part = [&](std::uint8_t channel) { return static_cast<float>(channel) / 255 * alpha; };
        filled[corner] = {at.x,
                          at.y,
                          from.x + work.pass->origin.x,
                          from.y + work.pass->origin.y,
                          from.u,
                          from.v,
                          {part(from.tint.red), part(from.tint.green), part(from.tint.blue), alpha}};
    }
    fill_quad(prepared.state, filled, work.target, quad.covered, work.columns);
}

void cpu_renderer::draw_solid(const prepared_batch& prepared, const quad_facts& quad, band rows,
                              void* band_image) {
    const pixel_area& pixels = quad.pixels;
    const pixman_color_t colour = premultiplied(quad.corners[0]);
    const image solid(pixman_image_create_solid_fill(&colour));
    pixman_image_composite32(operator_of(prepared.batch->blend), solid.get(), nullptr,
                             static_cast<pixman_image_t*>(band_image), 0, 0, 0, 0, pixels.columns.top,
                             pixels.rows.top - rows.top, pixels.columns.bottom - pixels.columns.top,
                             pixels.rows.bottom - pixels.rows.top);
}

bool cpu_renderer::draw_resampled(const pass_work& work, const prepared_batch& prepared,
                                  const quad_facts& quad) const {
    // Scaled or turned in one step, as nearly every such picture is: drawn by hand, from a copy of its
    // texels tinted once where it has a tint (see composite).
    const rt::batch& batch = *prepared.batch;
    const pixel_view& source = prepared.state.source;
    const rt::vertex& first = quad.corners[0];
    scaled_picture scaled{.source = quad.whole_page ? source : texels_of(source, quad.texels),
                          .smooth = batch.smooth,
                          .alpha = quad.lit_by_copy ? std::uint8_t{255} : first.alpha,
                          .blend = scaled_blend_of(batch.blend),
                          .opaque_target = work.on_window};
    rt::vec2 corner = quad.picture_corner();
    if (quad.tinted_by_copy && !batch.smooth) {
        // Sampled nearest, each pixel is one texel, tinted as it is read: a particle's tint changes with
        // its age, and a copy for each would tint all its texels to draw a few of them. The texels are
        // those of the copy, from where it would start, so that each pixel reads the same.
        const copied_area area = area_copied(source, quad.texels, quad.rim());
        scaled.source = part_of(source, area);
        scaled.tint = first.tint;
        corner = quad.corner_from(area.left, area.top);
    } else if (quad.tinted_by_copy || quad.lit_by_copy) {
        const tinted_copy& copy = quad.copied(*tinted_, source);
        scaled.source = copy.view();
        corner = quad.corner_from(copy.left, copy.top);
    }
    const std::optional<way_back> back = way_back_of(corner, quad.unit_across, quad.unit_down);
    if (!back) return true;
    scaled.back = *back;
    // Upright pictures clamp at the page's edge, turned ones are clear beyond their own; a quarter turn of
    // the whole page is left to the library.
    if (is_upright(scaled.back) != quad.whole_page) return false;
    draw_scaled(scaled, work.target, quad.pixels.columns, quad.pixels.rows);
    return true;
}

void cpu_renderer::composite(const prepared_batch& prepared, const quad_facts& quad, band rows,
                             void* band_image) const {
    const rt::batch& batch = *prepared.batch;
    const pixel_view& source = prepared.state.source;
    const rt::vertex& first = quad.corners[0];
    const pixel_area& pixels = quad.pixels;
    auto* destination = static_cast<pixman_image_t*>(band_image);
    const image picture = picture_of(quad.whole_page ? source : texels_of(source, quad.texels));
    image mask;
    if (first.alpha != 255) {
        const pixman_color_t colour{0, 0, 0, wide(first.alpha)};
        mask.reset(pixman_image_create_solid_fill(&colour));
    }

    int source_x = pixels.columns.top;
    int source_y = pixels.rows.top;
    if (!quad.resampled) {
        // A picture that sits where it would on whole pixels needs no resampling at all.
        source_x -= static_cast<int>(std::ceil(quad.at[0].x - 0.5));
        source_y -= static_cast<int>(std::ceil(quad.at[0].y - 0.5));
    } else if (!quad.resample(picture.get(), quad.picture_corner(), batch.smooth)) {
        return;
    }
    const auto put = [&](pixman_op_t how, pixman_image_t* what, pixman_image_t* through) {
        pixman_image_composite32(how, what, through, destination, source_x, source_y, 0, 0,
                                 pixels.columns.top, pixels.rows.top - rows.top,
                                 pixels.columns.bottom - pixels.columns.top,
                                 pixels.rows.bottom - pixels.rows.top);
    };
    if (first.tint == rt::white && quad.tinted == nullptr) {
        put(operator_of(batch.blend), picture.get(), mask.get());
        return;
    }
    if (!quad.resampled && quad.lit_by_copy) {
        const image lit_picture = picture_of(quad.copied(*tinted_, source).view());
        put(PIXMAN_OP_OVER, lit_picture.get(), nullptr);
        return;
    }
    if (quad.resampled && quad.tinted == nullptr && batch.blend == rt::blend_mode::normal) {
        // Resampling is the dear part, and the steps below would each resample the picture again: so a
        // copy of its texels tinted once is resampled and drawn over in one step. The rim of one texel is
        // what smoothing reads beyond the quad's edges; past the page's edge, both clamp.
        const tinted_copy& copy = quad.copied(*tinted_, source);
        const image tinted_picture = picture_of(copy.view());
        if (!quad.resample(tinted_picture.get(), quad.corner_from(copy.left, copy.top), batch.smooth)) return;
        put(PIXMAN_OP_OVER, tinted_picture.get(), mask.get());
        return;
    }
    // pixman can't tint, but it can draw through a mask channel by channel, and a tint is linear in the
    // picture: its colours scaled, and its alpha's worth of the tint's colour added. Drawing over is then
    // done in steps: the picture's shadow, the light of its own colours, and the tint's.
    const light_sums sums = light_of(first, quad.tinted);
    const image light(pixman_image_create_solid_fill(&sums.own));
    pixman_image_set_component_alpha(light.get(), 1);
    if (batch.blend == rt::blend_mode::normal) put(PIXMAN_OP_OUT_REVERSE, picture.get(), mask.get());
    put(batch.blend == rt::blend_mode::replace ? PIXMAN_OP_SRC : PIXMAN_OP_ADD, picture.get(), light.get());
    if (quad.tinted == nullptr || quad.tinted->strength == 0) return;
    const image glow(pixman_image_create_solid_fill(&sums.added));
    pixman_image_composite32(PIXMAN_OP_ADD, glow.get(), picture.get(), destination, 0, 0, source_x, source_y,
                             pixels.columns.top, pixels.rows.top - rows.top,
                             pixels.columns.bottom - pixels.columns.top,
                             pixels.rows.bottom - pixels.rows.top);
}

} // namespace platform
