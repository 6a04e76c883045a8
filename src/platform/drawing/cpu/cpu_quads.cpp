// One quad of a batch drawn into a band: a plain sprite by the short way, the rest by the compositing
// library, or by hand where it can't draw the effect.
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
std::pair<int, int> centres_between(double from, double to) {
    return {static_cast<int>(std::ceil(from - 0.5)), static_cast<int>(std::ceil(to - 0.5))};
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

} // namespace

bool cpu_renderer::draw_plain_sprite(const pass_work& work, const prepared_batch& prepared,
                                     rt::quad_vertices quad, const std::array<rt::vec2, rt::quad_corners>& at,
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
    const sprite_texels& sprite = sprite_texels::of(texels, source);
    if (!sprite.whole()) return false;
    const rt::vec2 unit_across = (at[1] - at[0]) * sprite.per_texel().x;
    const rt::vec2 unit_down = (at[3] - at[0]) * sprite.per_texel().y;
    // At its own size it needs no resampling, and the compositing library draws it.
    if (unit_across == rt::vec2{1, 0} && unit_down == rt::vec2{0, 1}) return false;

    const auto [left, right] = centres_between(std::min(at[0].x, at[1].x), std::max(at[0].x, at[1].x));
    const auto [top, bottom] = centres_between(std::min(at[0].y, at[3].y), std::max(at[0].y, at[3].y));
    const int first_column = std::max(work.columns.top, left);
    const int width = std::min(work.columns.bottom, right) - first_column;
    const int first_row = std::max(top, rows.top);
    const int height = std::min(bottom, rows.bottom) - first_row;
    if (width <= 0 || height <= 0) return true;
    scaled_picture scaled{.source = source, .alpha = quad[0].alpha, .opaque_target = work.on_window};
    rt::vec2 corner = at[0] - unit_across * texels.left - unit_down * texels.top;
    if (quad[0].tint != rt::white) {
        // Tinted as each texel is read, from where a tinted copy would start (see below).
        const copied_area& area = sprite.area();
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
    const rt::quad_vertices quad(corners, rt::quad_corners);
    std::array<rt::vec2, rt::quad_corners> at{};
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
