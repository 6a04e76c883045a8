/*
 * Fills a textured quad on the processor, one triangle after the other, with a functor chosen by
 * the quad's effect. Which pixels are covered is settled in whole numbers on a grid finer than
 * pixels, while texture position, colour and place come from planes laid through the unsnapped
 * corners. Each row is worked out from those planes afresh, not from the row above, so a picture
 * can be cut into bands of rows and columns and each band filled by a call of its own.
 */
#include "platform/drawing/cpu/cpu_fill.h"
#include "platform/drawing/cpu/cpu_ripple.h"
#include "platform/drawing/cpu/cpu_shading.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

namespace platform {
namespace {

/// What a pixel's centre has of the quad.
struct fragment {
    // In texels, not in fractions of the picture: a neighbouring texel lies exactly 1 away.
    float u = 0;
    float v = 0;
    rgba colour;
    // Where the pixel lies for effects that span more than the texture, such as fades and
    // patterns. It is interpolated from the corners like the rest, so it needn't equal the pixel's
    // position in the target.
    float place_x = 0;
    float place_y = 0;
};

// One functor for each effect, each the same formula as its shader.

struct plain_fill {
    const fill_state& state;
    [[gnu::always_inline]] rgba operator()(const fragment& at) const {
        return sample(state.source, at.u, at.v, state.smooth) * at.colour;
    }
};

struct outline_fill {
    static constexpr float ink_blue = 50.0F / 255;
    const fill_state& state;

    /// The most that the eight texels around one cover, smoothed or not.
    [[gnu::always_inline]] float rim_cover(const fragment& at) const {
        const pixel_view& source = state.source;
        if (!state.smooth) {
            // Unsmoothed, the eight are whole texels, and only their alpha counts.
            const int x = static_cast<int>(std::floor(at.u));
            // Rounded down rather than towards zero, so that -0.5 falls in texel -1 and not in
            // texel 0. The clamps below then let the border texels stand in for those beyond the
            // picture.
            const int y = static_cast<int>(std::floor(at.v));
            std::uint32_t most = 0;
            for (int down = -1; down <= 1; ++down) {
                const std::uint32_t* row = source.row(std::clamp(y + down, 0, source.height - 1));
                for (int across = -1; across <= 1; ++across)
                    if (across != 0 || down != 0)
                        most = std::max(most, row[std::clamp(x + across, 0, source.width - 1)] >> 24);
            }
            return static_cast<float>(most) * per_level;
        }
        float most = 0;
        for (int down = -1; down <= 1; ++down)
            for (int across = -1; across <= 1; ++across)
                if (across != 0 || down != 0)
                    most = std::max(most, sample(source, at.u + static_cast<float>(across),
                                                 at.v + static_cast<float>(down), true)
                                              .a);
        return most;
    }
    // A neighbour's cover of 0.625 is already enough for a full rim, as 1.6 times that is 1. The
    // glyph lies over its rim, which fills only what the glyph leaves open: with a glyph alpha of
    // 0.5, a full rim and an opaque colour, each gives 0.5 and the pixel ends up opaque.
    [[gnu::always_inline]] rgba operator()(const fragment& at) const {
        // Thin strokes are never quite opaque, yet they deserve a solid rim.
        const float rim = std::min(1.0F, 1.6F * rim_cover(at));
        const rgba glyph = sample(state.source, at.u, at.v, state.smooth);
        return glyph * at.colour + rgba{0, 0, ink_blue, 1} * (rim * (1 - glyph.a) * at.colour.a);
    }
};

struct tint_fill {
    const fill_state& state;
    rt::tint_shader tint;
    [[gnu::always_inline]] rgba operator()(const fragment& at) const {
        const rgba plain = plain_fill{state}(at);
        const auto strength = static_cast<float>(tint.strength);
        // Colours are premultiplied, so the tint is scaled by the pixel's alpha before mixing;
        // otherwise clear pixels would take on colour. Alpha itself stays as it was.
        return {mix(plain.r, static_cast<float>(tint.red) * plain.a, strength),
                mix(plain.g, static_cast<float>(tint.green) * plain.a, strength),
                mix(plain.b, static_cast<float>(tint.blue) * plain.a, strength), plain.a};
    }
};

struct alpha_fill {
    const fill_state& state;
    rt::alpha_shader fade;
    [[gnu::always_inline]] rgba operator()(const fragment& at) const {
        const rt::vec2 band = fade.endpoint - fade.origin;
        // The place projected onto the line from origin to endpoint, as a fraction of its length.
        // From (0, 0) to (0, 40), a place at height 10 gives 400 / 1600, a quarter of full
        // strength. If both ends coincide, the lower bound prevents a division by zero and the
        // result is 0, which hides the picture.
        const double along = ((at.place_x - fade.origin.x) * band.x + (at.place_y - fade.origin.y) * band.y) /
                             std::max(band.x * band.x + band.y * band.y, 0.0001);
        return plain_fill{state}(at) * static_cast<float>(std::clamp(along, 0.0, 1.0));
    }
};

struct rainbow_fill {
    static constexpr float pixels_per_cycle = 96;
    static constexpr float frames_per_cycle = 8;
    const fill_state& state;
    rt::rainbow_shader rainbow;

    // One channel's strength around the colour wheel, where a hue of 1 is a whole turn. It is full
    // within a sixth of a turn of 0, nothing from a third to two thirds, and slopes in between: a
    // quarter turn gives |1.5 - 3| - 1 = 0.5. The caller's offsets put the peak of red at 0, of
    // green at a third and of blue at two thirds.
    static float band(float hue) {
        const float turn = hue - std::floor(hue);
        return std::clamp(std::abs(turn * 6 - 3) - 1, 0.0F, 1.0F);
    }
    [[gnu::always_inline]] rgba operator()(const fragment& at) const {
        const rgba plain = plain_fill{state}(at);
        // Counted in turns. With direction (1, 0), 48 pixels across and phase 4 give 0.5 + 0.5 =
        // 1, the same red as at the start.
        const float hue =
            static_cast<float>(at.place_x * rainbow.direction.x + at.place_y * rainbow.direction.y) /
                pixels_per_cycle +
            static_cast<float>(rainbow.phase) / frames_per_cycle;
        // Keeping some of the light and shade keeps outlines and faces readable.
        const float light = plain.r * 0.3F + plain.g * 0.59F + plain.b * 0.11F;
        // How bright the rainbow may get here. Opaque black still gets 0.25, and opaque pixels
        // with a light of 0.625 or more get the full 1. It is held to the pixel's alpha because no
        // premultiplied channel may exceed it.
        const float reach = std::min(plain.a, 0.25F * plain.a + 1.2F * light);
        constexpr float part = 0.7F;
        return {mix(plain.r, band(hue) * reach, part), mix(plain.g, band(hue + 2.0F / 3) * reach, part),
                mix(plain.b, band(hue + 1.0F / 3) * reach, part), plain.a};
    }
};

struct pattern_fill {
    const fill_state& state;
    rt::texture_shader scroll;

    // Brings the value into one period, negative ones included: -3 with a period of 16 becomes 13,
    // where std::fmod would leave -3. The period must not be 0.
    static double wrapped(double value, double period) { return value - period * std::floor(value / period); }
    [[gnu::always_inline]] rgba operator()(const fragment& at) const {
        const rt::rect& square = state.pattern_square;
        const double x = wrapped(at.place_x - scroll.move.x, square.width());
        const double y = wrapped(at.place_y - scroll.move.y, square.height());
        const rgba filling =
            texel_at(state.pattern, static_cast<int>(square.left + x), static_cast<int>(square.top + y));
        // The source lends only its shape. The filling's own alpha is set aside for 1, so the
        // pattern shows wherever the source covers.
        const float cover = sample(state.source, at.u, at.v, state.smooth).a;
        return rgba{filling.r, filling.g, filling.b, 1} * cover * at.colour;
    }
};

/// A value that varies linearly over the target's pixels: across * x + down * y + start.
struct plane {
    double across = 0;
    double down = 0;
    double start = 0;
};

// The order must match the attribute names, by which the shading loop reads the values back.
std::array<double, attribute_count> attributes_of(const fill_corner& corner) {
    return {corner.u,         corner.v,         corner.colour[0], corner.colour[1],
            corner.colour[2], corner.colour[3], corner.place_x,   corner.place_y};
}

// Division in C++ rounds towards zero, so a negative quotient may need one less: -3 / 2 gives -1,
// and as -1 * 2 exceeds -3, the answer is -2. The divisor must be positive.
std::int64_t floor_divide(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

std::int64_t ceil_divide(std::int64_t value, std::int64_t by) {
    return -floor_divide(-value, by);
}

/// Corners are snapped to a 256th of a pixel, so that two triangles that share an edge share it exactly.
constexpr std::int64_t subpixels = 256;
// From a pixel's corner to its centre: column 3 has its centre at 3 * 256 + 128 = 896.
constexpr std::int64_t half_pixel = subpixels / 2;

// One side of a triangle, with the inside where the edge function is positive. That holds only for
// corners in the order that gives a positive area.
struct edge {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t across = 0; ///< The edge's own direction.
    std::int64_t down = 0;
    std::int64_t bias = 0; ///< A centre exactly on the edge belongs to the triangle on its top or left.

    // Two triangles that share an edge run along it in opposite directions, so just one of them
    // gets a bias of 0 and takes the centres that lie exactly on it. The other asks for at least
    // 1, the next whole number.
    edge(std::int64_t from_x, std::int64_t from_y, std::int64_t to_x, std::int64_t to_y)
        : x(from_x), y(from_y), across(to_x - from_x), down(to_y - from_y),
          bias(down < 0 || (down == 0 && across > 0) ? 0 : 1) {}

    /// Narrows the columns of a row, at the centre height `centre_y`, to those inside this edge.
    void narrow(std::int64_t centre_y, std::int64_t& first, std::int64_t& last) const {
        // The edge function at column c is base - down * subpixels * c; inside where it is at least bias.
        const std::int64_t base = across * (centre_y - y) - down * (half_pixel - x);
        // Along a level edge the function is the same for the whole row, so the row is either
        // untouched or emptied. An emptied row stays empty, as the other edges only move its ends
        // further inwards.
        if (down == 0) {
            if (base < bias) last = first - 1;
        } else if (down < 0) {
            // An edge going up bounds the row on the left. For one at x = 2.5 that is 10 pixels
            // tall, base is -1310720 and the divisor 655360, so the first column is 2, whose
            // centre lies right on the edge.
            first = std::max(first, ceil_divide(bias - base, -down * subpixels));
        } else {
            // An edge going down bounds it on the right. The same edge run the other way has a
            // base of 1310720 and a bias of 1, so the last column is 1: column 2 goes to the
            // neighbour alone.
            last = std::min(last, floor_divide(base - bias, down * subpixels));
        }
    }
};

// Draws the pixels whose centres lie inside the triangle, within the given rows and columns. Both
// bands leave out their `bottom`, and for columns `top` and `bottom` mean the left and right ends.
template <class Shade>
void fill_triangle(const Shade& shade, rt::blend_mode blend, std::array<const fill_corner*, 3> corners,
                   const pixel_view& target, band rows, band columns) {
    // 64 bits, as 32 would overflow: an edge 2000 pixels tall is 512000 units, and multiplied by
    // 256 and by column 2000 that comes to some 262 thousand million.
    std::array<std::int64_t, 3> xs{};
    std::array<std::int64_t, 3> ys{};
    for (std::size_t each = 0; each < 3; ++each) {
        xs[each] = std::llround(corners[each]->x * subpixels);
        ys[each] = std::llround(corners[each]->y * subpixels);
    }
    // Twice the area, with a sign for the direction in which the corners go round. Zero means that
    // snapping has left a mere line or point, which covers nothing.
    const std::int64_t area = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (ys[1] - ys[0]) * (xs[2] - xs[0]);
    if (area == 0) return;
    // Mirrored pictures go round the other way. Exchanging two corners makes the inside positive
    // for all three edges.
    if (area < 0) {
        std::swap(xs[1], xs[2]);
        std::swap(ys[1], ys[2]);
        std::swap(corners[1], corners[2]);
    }
    const std::array edges{edge(xs[0], ys[0], xs[1], ys[1]), edge(xs[1], ys[1], xs[2], ys[2]),
                           edge(xs[2], ys[2], xs[0], ys[0])};

    const auto [low_y, high_y] = std::minmax({ys[0], ys[1], ys[2]});
    const auto [low_x, high_x] = std::minmax({xs[0], xs[1], xs[2]});
    // The first row whose centre isn't above the triangle: a top at 2.5 pixels is 640 units, and
    // (640 - 128) / 256 gives row 2. Rows are held only to the band, which must therefore lie
    // within the target, while columns are held to the target's width as well.
    const auto first_row = std::max<std::int64_t>(rows.top, ceil_divide(low_y - half_pixel, subpixels));
    const auto last_row =
        std::min<std::int64_t>(rows.bottom - 1, floor_divide(high_y - half_pixel, subpixels));
    const auto first_column = std::max<std::int64_t>(0, ceil_divide(low_x - half_pixel, subpixels));
    const auto last_column =
        std::min<std::int64_t>(target.width - 1, floor_divide(high_x - half_pixel, subpixels));
    // Leaves before the planes are worked out when the cut misses the triangle. The cut isn't
    // folded into `first_column`, because rows must go on stepping from the triangle's own first
    // pixel.
    if (std::max<std::int64_t>(first_column, columns.top) >
        std::min<std::int64_t>(last_column, columns.bottom - 1))
        return;
    if (first_row > last_row || first_column > last_column) return;

    // The planes go through the corners as given, before snapping.
    const fill_corner& a = *corners[0];
    const fill_corner& b = *corners[1];
    const fill_corner& c = *corners[2];
    const double determinant = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Snapping can give some area to corners that lie exactly in line, so the check on the snapped
    // area doesn't rule out a zero here, by which the planes would be divided.
    if (determinant == 0) return;
    const auto at_a = attributes_of(a);
    const auto at_b = attributes_of(b);
    const auto at_c = attributes_of(c);
    std::array<plane, attribute_count> planes{};
    for (std::size_t which = 0; which < attribute_count; ++which) {
        const double to_b = at_b[which] - at_a[which];
        const double to_c = at_c[which] - at_a[which];
        plane& flat = planes[which];
        // The slopes that carry the value from the first corner to the other two. For corners (10,
        // 0), (26, 0) and (26, 8) with u at 0, 32 and 32, across is 32 * 8 / 128 = 2, down is 0
        // and start is -20, so the centre at 10.5 gets a u of 1.
        flat.across = (to_b * (c.y - a.y) - to_c * (b.y - a.y)) / determinant;
        flat.down = (to_c * (b.x - a.x) - to_b * (c.x - a.x)) / determinant;
        flat.start = at_a[which] - flat.across * a.x - flat.down * a.y;
    }

    std::array<float, attribute_count> step{};
    for (std::size_t which = 0; which < attribute_count; ++which)
        step[which] = static_cast<float>(planes[which].across);
    for (std::int64_t row = first_row; row <= last_row; ++row) {
        std::int64_t first = first_column;
        std::int64_t last = last_column;
        for (const edge& side : edges) side.narrow(row * subpixels + half_pixel, first, last);
        // A row cut short on the left still steps from its own first pixel, so that each pixel is the same;
        // a shade that fills whole rows at a time starts where it is cut, and no ripple's rows are cut.
        const std::int64_t shown_first = std::max<std::int64_t>(first, columns.top);
        last = std::min<std::int64_t>(last, columns.bottom - 1);
        if (shown_first > last) continue;
        // Settled at compile time: only a shade that has a `fill_row` takes this branch, and its
        // offset 0 is then the first pixel shown.
        if constexpr (requires(const row_start& starts, std::uint32_t* pixel) {
                          shade.fill_row(starts, 0, pixel, blend);
                      })
            first = shown_first;

        const double centre_y = static_cast<double>(row) + 0.5;
        const double centre_x = static_cast<double>(first) + 0.5;
        // Added up in doubles and only then narrowed to float, so that large terms that nearly
        // cancel don't cost the texture position its precision.
        std::array<float, attribute_count> base{};
        for (std::size_t which = 0; which < attribute_count; ++which)
            base[which] = static_cast<float>(planes[which].start + planes[which].across * centre_x +
                                             planes[which].down * centre_y);
        std::uint32_t* pixel = target.row(static_cast<int>(row)) + shown_first;
        const row_start starts{base, step};
        if constexpr (requires { shade.fill_row(starts, 0, pixel, blend); }) {
            shade.fill_row(starts, static_cast<int>(last - first + 1), pixel, blend);
        } else {
            for (std::int64_t column = shown_first; column <= last; ++column, ++pixel) {
                // Counted from the row's own first pixel, not from the first one shown: if the row
                // starts at column 10 and the cut at 64, the first offset is 54, just as it would
                // be uncut.
                const auto offset = static_cast<float>(column - first);
                const auto value = [&](attribute which) { return starts.at(which, offset); };
                const fragment at{value(u),
                                  value(v),
                                  {value(red), value(green), value(blue), value(alpha)},
                                  value(place_x),
                                  value(place_y)};
                draw_into(*pixel, shade(at), blend);
            }
        }
    }
}

// The corners must go round the quad in order, since the halves meet along the line from the first
// to the third. Pixels on that line are drawn by one half only; drawn twice, translucent ones
// would show as a seam.
template <class Shade>
void fill_quad_with(const Shade& shade, rt::blend_mode blend, const std::array<fill_corner, 4>& corners,
                    const pixel_view& target, band rows, band columns) {
    fill_triangle(shade, blend, {&corners[0], &corners[1], &corners[2]}, target, rows, columns);
    fill_triangle(shade, blend, {&corners[0], &corners[2], &corners[3]}, target, rows, columns);
}

} // namespace

void fill_quad(const fill_state& state, const std::array<fill_corner, 4>& corners, const pixel_view& target,
               band rows, band columns) {
    const auto fill = [&](const auto& shade) {
        fill_quad_with(shade, state.blend, corners, target, rows, columns);
    };
    // The effect is chosen once for each quad, and each functor gets a triangle loop compiled for
    // it, so no pixel pays for the choice. `state.effect` must not be null.
    std::visit(
        [&](const auto& effect) {
            using kind = std::decay_t<decltype(effect)>;
            // The closing branch takes whatever the others leave, so a new effect needs a branch
            // of its own above it.
            if constexpr (std::is_same_v<kind, rt::no_shader>)
                fill(plain_fill{state});
            else if constexpr (std::is_same_v<kind, rt::outline_shader>)
                fill(outline_fill{state});
            else if constexpr (std::is_same_v<kind, rt::tint_shader>)
                fill(tint_fill{state, effect});
            else if constexpr (std::is_same_v<kind, rt::alpha_shader>)
                fill(alpha_fill{state, effect});
            else if constexpr (std::is_same_v<kind, rt::rainbow_shader>)
                fill(rainbow_fill{state, effect});
            else if constexpr (std::is_same_v<kind, rt::ripple_shader>)
                fill(ripple_fill(state, effect, sway_for(effect, corners)));
            else
                fill(pattern_fill{state, effect});
        },
        *state.effect);
}

} // namespace platform
