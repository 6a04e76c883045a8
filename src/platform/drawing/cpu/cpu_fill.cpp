#include "platform/drawing/cpu/cpu_fill.h"
#include "platform/drawing/cpu/cpu_ripple_avx2.h"

#include <algorithm>
#ifdef __SSE2__
#include <immintrin.h>
#endif
#include <cmath>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {
namespace {

/// Premultiplied, 0 to 1.
struct rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    [[gnu::always_inline]] rgba operator*(const rgba& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    [[gnu::always_inline]] rgba operator*(float by) const { return {r * by, g * by, b * by, a * by}; }
    [[gnu::always_inline]] rgba operator+(const rgba& other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
};

constexpr float per_level = 1.0F / 255;

[[gnu::always_inline]] inline rgba unpack(std::uint32_t pixel) {
    return {static_cast<float>((pixel >> 16) & 0xFF) * per_level,
            static_cast<float>((pixel >> 8) & 0xFF) * per_level, static_cast<float>(pixel & 0xFF) * per_level,
            static_cast<float>(pixel >> 24) * per_level};
}

[[gnu::always_inline]] inline std::uint32_t level(float value) {
    return static_cast<std::uint32_t>(std::lrint(std::clamp(value, 0.0F, 1.0F) * 255));
}

[[gnu::always_inline]] inline std::uint32_t pack(const rgba& colour) {
    return level(colour.a) << 24 | level(colour.r) << 16 | level(colour.g) << 8 | level(colour.b);
}

#ifdef __SSE2__
/// The same channels in the lanes of a register, in the order of a pixel's bytes: blue, green, red, alpha.
/// Each lane's sums are those of `rgba`, so the two give the same bits.
struct lanes {
    __m128 value;

    [[gnu::always_inline]] lanes operator*(const lanes& other) const {
        return {_mm_mul_ps(value, other.value)};
    }
    [[gnu::always_inline]] lanes operator*(float by) const { return {_mm_mul_ps(value, _mm_set1_ps(by))}; }
    [[gnu::always_inline]] lanes operator+(const lanes& other) const {
        return {_mm_add_ps(value, other.value)};
    }
};

[[gnu::always_inline]] inline lanes unpack_lanes(std::uint32_t pixel) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero);
    return {_mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero)), _mm_set1_ps(per_level))};
}

/// Rounded to the nearest level, ties to even, as `level` does.
[[gnu::always_inline]] inline std::uint32_t pack(const lanes& colour) {
    const __m128 held = _mm_min_ps(_mm_max_ps(colour.value, _mm_setzero_ps()), _mm_set1_ps(1));
    const __m128i levels = _mm_cvtps_epi32(_mm_mul_ps(held, _mm_set1_ps(255)));
    const __m128i words = _mm_packs_epi32(levels, levels);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}
#endif

template <class Colour>
[[gnu::always_inline]] inline Colour unpack_as(std::uint32_t pixel) {
#ifdef __SSE2__
    if constexpr (std::is_same_v<Colour, lanes>)
        return unpack_lanes(pixel);
    else
#endif
        return unpack(pixel);
}

/// Clamped to the picture's edge, as OpenGL does.
template <class Colour = rgba>
[[gnu::always_inline]] inline Colour texel_at(const pixel_view& source, int x, int y) {
    return unpack_as<Colour>(
        source.row(std::clamp(y, 0, source.height - 1))[std::clamp(x, 0, source.width - 1)]);
}

/// At a point in texels.
template <class Colour = rgba>
[[gnu::always_inline]] inline Colour sample(const pixel_view& source, float u, float v, bool smooth) {
    if (!smooth)
        return texel_at<Colour>(source, static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
    const float x = u - 0.5F;
    const float y = v - 0.5F;
    const float left = std::floor(x);
    const float top = std::floor(y);
    const float across = x - left;
    const float down = y - top;
    const int column = static_cast<int>(left);
    const int row = static_cast<int>(top);
    const Colour upper = texel_at<Colour>(source, column, row) * (1 - across) +
                         texel_at<Colour>(source, column + 1, row) * across;
    const Colour lower = texel_at<Colour>(source, column, row + 1) * (1 - across) +
                         texel_at<Colour>(source, column + 1, row + 1) * across;
    return upper * (1 - down) + lower * down;
}

[[gnu::always_inline]] inline float mix(float from, float to, float part) {
    return from + (to - from) * part;
}

/// What is interpolated over a triangle.
enum attribute { u, v, red, green, blue, alpha, place_x, place_y, attribute_count };

/// The attributes at the first pixel of a row, and their steps from one pixel to the next.
struct row_start {
    const std::array<float, attribute_count>& base;
    const std::array<float, attribute_count>& step;

    [[gnu::always_inline]] float at(attribute which, float offset) const {
        return base[which] + step[which] * offset;
    }
};

/// What a row's own loops shade in: a register's lanes where there are any.
#ifdef __SSE2__
using channels = lanes;
#else
using channels = rgba;
#endif

/// The colour at `offset` pixels along the row.
[[gnu::always_inline]] inline channels colour_at(const row_start& row, float offset) {
#ifdef __SSE2__
    return {
        _mm_setr_ps(row.at(blue, offset), row.at(green, offset), row.at(red, offset), row.at(alpha, offset))};
#else
    return {row.at(red, offset), row.at(green, offset), row.at(blue, offset), row.at(alpha, offset)};
#endif
}

/// What a pixel's centre has of the quad.
struct fragment {
    float u = 0;
    float v = 0;
    rgba colour;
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

    static float band(float hue) {
        const float turn = hue - std::floor(hue);
        return std::clamp(std::abs(turn * 6 - 3) - 1, 0.0F, 1.0F);
    }
    [[gnu::always_inline]] rgba operator()(const fragment& at) const {
        const rgba plain = plain_fill{state}(at);
        const float hue =
            static_cast<float>(at.place_x * rainbow.direction.x + at.place_y * rainbow.direction.y) /
                pixels_per_cycle +
            static_cast<float>(rainbow.phase) / frames_per_cycle;
        // Keeping some of the light and shade keeps outlines and faces readable.
        const float light = plain.r * 0.3F + plain.g * 0.59F + plain.b * 0.11F;
        const float reach = std::min(plain.a, 0.25F * plain.a + 1.2F * light);
        constexpr float part = 0.7F;
        return {mix(plain.r, band(hue) * reach, part), mix(plain.g, band(hue + 2.0F / 3) * reach, part),
                mix(plain.b, band(hue + 1.0F / 3) * reach, part), plain.a};
    }
};

/// How far the ripple sways the picture along its rings, by distance from its centre, a table a frame: worked
/// out for every pixel, the wave's sine and the distance in double precision were most of the title's
/// drawing. Between two steps the sway is taken on a straight line, which is off by a ten-thousandth of a
/// texel.
class sway_table {
public:
    static constexpr double texels_per_amplitude = 2048;
    static constexpr float steps_per_pixel = 4;

    /// Ready for `ripple` out to `farthest` pixels from its centre.
    void cover(const rt::ripple_shader& ripple, double farthest) {
        if (ripple != made_for_) {
            made_for_ = ripple;
            sway_.clear();
        }
        // One step beyond the farthest, and one more for rounding.
        const auto wanted = static_cast<std::size_t>(std::ceil(farthest * steps_per_pixel)) + 2;
        for (std::size_t step = sway_.size(); step < wanted; ++step) {
            const double reach = static_cast<double>(step) / steps_per_pixel;
            sway_.push_back(static_cast<float>(std::sin(reach * ripple.frequency * 8 - ripple.phase * 0.06) *
                                               ripple.amplitude * texels_per_amplitude));
        }
    }

    /// In texels, outwards, at `reach` pixels from the centre.
    [[gnu::always_inline]] float at(float reach) const {
        const float place = reach * steps_per_pixel;
        const auto step = std::min(static_cast<std::size_t>(place), sway_.size() - 2);
        const float part = place - static_cast<float>(step);
        return mix(sway_[step], sway_[step + 1], part);
    }
#ifdef __SSE2__
    /// The same for four reaches at once.
    [[gnu::always_inline]] __m128 at(__m128 reach) const {
        const __m128 place = _mm_mul_ps(reach, _mm_set1_ps(steps_per_pixel));
        const __m128i step =
            _mm_cvttps_epi32(_mm_min_ps(place, _mm_set1_ps(static_cast<float>(sway_.size() - 2))));
        alignas(16) std::array<std::int32_t, 4> steps{};
        _mm_store_si128(reinterpret_cast<__m128i*>(steps.data()), step);
        const auto entry = [&](std::size_t lane, std::size_t ahead) {
            return sway_[static_cast<std::size_t>(steps[lane]) + ahead];
        };
        const __m128 from = _mm_setr_ps(entry(0, 0), entry(1, 0), entry(2, 0), entry(3, 0));
        const __m128 to = _mm_setr_ps(entry(0, 1), entry(1, 1), entry(2, 1), entry(3, 1));
        const __m128 part = _mm_sub_ps(place, _mm_cvtepi32_ps(step));
        return _mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), part));
    }
#endif

    const float* steps() const {
        return sway_.data();
    }
    int step_count() const {
        return static_cast<int>(sway_.size());
    }

private:
    rt::ripple_shader made_for_;
    std::vector<float> sway_;
};

/// Each thread keeps its own table, made again when the ripple moves on.
sway_table& sway_for(const rt::ripple_shader& ripple, const std::array<fill_corner, 4>& corners) {
    thread_local sway_table table;
    // A quad's pixels lie no farther from the centre than its farthest corner.
    double farthest = 1;
    for (const fill_corner& corner : corners)
        farthest = std::max(farthest,
                            std::hypot(corner.place_x - ripple.centre.x, corner.place_y - ripple.centre.y));
    table.cover(ripple, farthest);
    return table;
}

struct ripple_fill {
    const fill_state& state;
    const sway_table& sway;
    float centre_x;
    float centre_y;

    ripple_fill(const fill_state& state, const rt::ripple_shader& ripple, const sway_table& sway)
        : state(state), sway(sway), centre_x(static_cast<float>(ripple.centre.x)),
          centre_y(static_cast<float>(ripple.centre.y)) {}

    /// `count` pixels of a row at a time: the sway's arithmetic first, in runs that have no branches, then
    /// the texels.
    void fill_row(const row_start& row, int count, std::uint32_t* pixel, rt::blend_mode blend) const;
    /// Where `length` pixels from `first` on read their texels.
    void sway_run(const row_start& row, int first, int length, float* us, float* vs) const;
};

struct pattern_fill {
    const fill_state& state;
    rt::texture_shader scroll;

    static double wrapped(double value, double period) { return value - period * std::floor(value / period); }
    [[gnu::always_inline]] rgba operator()(const fragment& at) const {
        const rt::rect& square = state.pattern_square;
        const double x = wrapped(at.place_x - scroll.move.x, square.width());
        const double y = wrapped(at.place_y - scroll.move.y, square.height());
        const rgba filling =
            texel_at(state.pattern, static_cast<int>(square.left + x), static_cast<int>(square.top + y));
        const float cover = sample(state.source, at.u, at.v, state.smooth).a;
        return rgba{filling.r, filling.g, filling.b, 1} * cover * at.colour;
    }
};

[[gnu::always_inline]] inline void blend_into(std::uint32_t& pixel, const rgba& source,
                                              rt::blend_mode blend) {
    switch (blend) {
    case rt::blend_mode::normal: pixel = pack(source + unpack(pixel) * (1 - source.a)); return;
    case rt::blend_mode::add: pixel = pack(source + unpack(pixel)); return;
    case rt::blend_mode::subtract: {
        const rgba under = unpack(pixel);
        pixel =
            pack(rgba{under.r * (1 - source.r), under.g * (1 - source.g), under.b * (1 - source.b), under.a});
        return;
    }
    case rt::blend_mode::replace: pixel = pack(source); return;
    }
}

/// Nothing drawn leaves the pixel as it was, except where the drawing replaces it.
[[gnu::always_inline]] inline void draw_into(std::uint32_t& pixel, const rgba& shaded, rt::blend_mode blend) {
    if (blend != rt::blend_mode::replace && shaded.a <= 0 && shaded.r <= 0 && shaded.g <= 0 && shaded.b <= 0)
        return;
    blend_into(pixel, shaded, blend);
}

#ifdef __SSE2__
/// The same in lanes; the subtracting blend, which keeps the alpha under it, is left to `rgba`.
[[gnu::always_inline]] inline void draw_into(std::uint32_t& pixel, const lanes& shaded,
                                             rt::blend_mode blend) {
    const int nothing = _mm_movemask_ps(_mm_cmple_ps(shaded.value, _mm_setzero_ps()));
    if (blend != rt::blend_mode::replace && nothing == 0xF) return;
    switch (blend) {
    case rt::blend_mode::normal: {
        const float opacity =
            _mm_cvtss_f32(_mm_shuffle_ps(shaded.value, shaded.value, _MM_SHUFFLE(3, 3, 3, 3)));
        pixel = pack(shaded + unpack_lanes(pixel) * (1 - opacity));
        return;
    }
    case rt::blend_mode::add: pixel = pack(shaded + unpack_lanes(pixel)); return;
    case rt::blend_mode::replace: pixel = pack(shaded); return;
    case rt::blend_mode::subtract: {
        alignas(16) std::array<float, 4> channels{};
        _mm_store_ps(channels.data(), shaded.value);
        blend_into(pixel, rgba{channels[2], channels[1], channels[0], channels[3]}, blend);
        return;
    }
    }
}
#endif

void ripple_fill::sway_run(const row_start& row, int first, int length, float* us, float* vs) const {
    const rt::rect& area = state.limits;
    const auto left = static_cast<float>(area.left + 0.5);
    const auto right = static_cast<float>(area.right - 0.5);
    const auto top = static_cast<float>(area.top + 0.5);
    const auto bottom = static_cast<float>(area.bottom - 0.5);
    int each = 0;
#ifdef __SSE2__
    // Four at a time, in the same steps and order as one at a time below, so that the sums are the same.
    const auto across = [&](attribute which, __m128 offset) {
        return _mm_add_ps(_mm_set1_ps(row.base[which]), _mm_mul_ps(_mm_set1_ps(row.step[which]), offset));
    };
    for (; each + 4 <= length; each += 4) {
        const auto at = static_cast<float>(first + each);
        const __m128 offset = _mm_add_ps(_mm_set1_ps(at), _mm_setr_ps(0, 1, 2, 3));
        const __m128 outward_x = _mm_sub_ps(across(place_x, offset), _mm_set1_ps(centre_x));
        const __m128 outward_y = _mm_sub_ps(across(place_y, offset), _mm_set1_ps(centre_y));
        const __m128 reach = _mm_sqrt_ps(_mm_max_ps(
            _mm_add_ps(_mm_mul_ps(outward_x, outward_x), _mm_mul_ps(outward_y, outward_y)), _mm_set1_ps(1)));
        const __m128 along = _mm_div_ps(sway.at(reach), reach);
        const __m128 swayed_u = _mm_add_ps(across(u, offset), _mm_mul_ps(outward_x, along));
        const __m128 swayed_v = _mm_add_ps(across(v, offset), _mm_mul_ps(outward_y, along));
        _mm_storeu_ps(us + each, _mm_min_ps(_mm_max_ps(swayed_u, _mm_set1_ps(left)), _mm_set1_ps(right)));
        _mm_storeu_ps(vs + each, _mm_min_ps(_mm_max_ps(swayed_v, _mm_set1_ps(top)), _mm_set1_ps(bottom)));
    }
#endif
    for (; each < length; ++each) {
        const auto offset = static_cast<float>(first + each);
        const float outward_x = row.at(place_x, offset) - centre_x;
        const float outward_y = row.at(place_y, offset) - centre_y;
        // The same as the distance held at 1, as the root of 1 is 1.
        const float reach = std::sqrt(std::max(outward_x * outward_x + outward_y * outward_y, 1.0F));
        const float along = sway.at(reach) / reach;
        us[each] = std::clamp(row.at(u, offset) + outward_x * along, left, right);
        vs[each] = std::clamp(row.at(v, offset) + outward_y * along, top, bottom);
    }
}

void ripple_fill::fill_row(const row_start& row, int count, std::uint32_t* pixel,
                           rt::blend_mode blend) const {
    constexpr int run = 64;
    const bool one_colour =
        row.step[red] == 0 && row.step[green] == 0 && row.step[blue] == 0 && row.step[alpha] == 0;
    const bool plain = one_colour && !state.smooth && blend == rt::blend_mode::normal && row.base[red] == 1 &&
                       row.base[green] == 1 && row.base[blue] == 1 && row.base[alpha] == 1;
    // Each run writes them before it reads them; clearing them cost as much as the texels.
    std::array<float, run> us;
    std::array<float, run> vs;
    std::array<std::uint32_t, run> texels;
    const bool widest = avx2::ripples_here();
    const rt::rect& area = state.limits;
    const avx2::ripple_run wide{.u = row.base[u],
                                .v = row.base[v],
                                .x = row.base[place_x],
                                .y = row.base[place_y],
                                .step_u = row.step[u],
                                .step_v = row.step[v],
                                .step_x = row.step[place_x],
                                .step_y = row.step[place_y],
                                .centre_x = centre_x,
                                .centre_y = centre_y,
                                .sway = sway.steps(),
                                .sway_steps = sway.step_count(),
                                .steps_per_pixel = sway_table::steps_per_pixel,
                                .left = static_cast<float>(area.left + 0.5),
                                .right = static_cast<float>(area.right - 0.5),
                                .top = static_cast<float>(area.top + 0.5),
                                .bottom = static_cast<float>(area.bottom - 0.5)};
    for (int done = 0; done < count; done += run, pixel += run) {
        const int length = std::min(run, count - done);
        if (widest)
            avx2::sway_run(wide, done, length, us.data(), vs.data());
        else
            sway_run(row, done, length, us.data(), vs.data());
        const pixel_view& source = state.source;
        if (plain && widest) {
            // The opaque texels are copied eight at a time; what is left is blended as below.
            if (!avx2::copy_opaque(source, us.data(), vs.data(), length, pixel, texels.data())) continue;
            for (int each = 0; each < length; ++each) {
                const std::uint32_t texel = texels[static_cast<std::size_t>(each)];
                if (texel >> 24 == 0xFF)
                    pixel[each] = texel;
                else if (texel != 0)
                    blend_into(pixel[each], unpack(texel), blend);
            }
            continue;
        }
        if (plain) {
            // An opaque texel of a picture drawn as it is replaces the pixel, as blending it would.
            for (int each = 0; each < length; ++each) {
                const std::uint32_t texel = source.row(
                    std::min(static_cast<int>(vs[each]),
                             source.height - 1))[std::min(static_cast<int>(us[each]), source.width - 1)];
                if (texel >> 24 == 0xFF)
                    pixel[each] = texel;
                else if (texel != 0)
                    blend_into(pixel[each], unpack(texel), blend);
            }
            continue;
        }
        for (int each = 0; each < length; ++each) {
            const auto offset = static_cast<float>(done + each);
            draw_into(pixel[each],
                      sample<channels>(source, us[each], vs[each], state.smooth) * colour_at(row, offset),
                      blend);
        }
    }
}

/// A value that varies linearly over the target's pixels: across * x + down * y + start.
struct plane {
    double across = 0;
    double down = 0;
    double start = 0;
};

std::array<double, attribute_count> attributes_of(const fill_corner& corner) {
    return {corner.u,         corner.v,         corner.colour[0], corner.colour[1],
            corner.colour[2], corner.colour[3], corner.place_x,   corner.place_y};
}

std::int64_t floor_divide(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

std::int64_t ceil_divide(std::int64_t value, std::int64_t by) {
    return -floor_divide(-value, by);
}

/// Corners are snapped to a 256th of a pixel, so that two triangles that share an edge share it exactly.
constexpr std::int64_t subpixels = 256;
constexpr std::int64_t half_pixel = subpixels / 2;

struct edge {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t across = 0; ///< The edge's own direction.
    std::int64_t down = 0;
    std::int64_t bias = 0; ///< A centre exactly on the edge belongs to the triangle on its top or left.

    edge(std::int64_t from_x, std::int64_t from_y, std::int64_t to_x, std::int64_t to_y)
        : x(from_x), y(from_y), across(to_x - from_x), down(to_y - from_y),
          bias(down < 0 || (down == 0 && across > 0) ? 0 : 1) {}

    /// Narrows the columns of a row, at the centre height `centre_y`, to those inside this edge.
    void narrow(std::int64_t centre_y, std::int64_t& first, std::int64_t& last) const {
        // The edge function at column c is base - down * subpixels * c; inside where it is at least bias.
        const std::int64_t base = across * (centre_y - y) - down * (half_pixel - x);
        if (down == 0) {
            if (base < bias) last = first - 1;
        } else if (down < 0) {
            first = std::max(first, ceil_divide(bias - base, -down * subpixels));
        } else {
            last = std::min(last, floor_divide(base - bias, down * subpixels));
        }
    }
};

template <class Shade>
void fill_triangle(const Shade& shade, rt::blend_mode blend, std::array<const fill_corner*, 3> corners,
                   const pixel_view& target, band rows, band columns) {
    std::array<std::int64_t, 3> xs{};
    std::array<std::int64_t, 3> ys{};
    for (std::size_t each = 0; each < 3; ++each) {
        xs[each] = std::llround(corners[each]->x * subpixels);
        ys[each] = std::llround(corners[each]->y * subpixels);
    }
    const std::int64_t area = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (ys[1] - ys[0]) * (xs[2] - xs[0]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(xs[1], xs[2]);
        std::swap(ys[1], ys[2]);
        std::swap(corners[1], corners[2]);
    }
    const std::array edges{edge(xs[0], ys[0], xs[1], ys[1]), edge(xs[1], ys[1], xs[2], ys[2]),
                           edge(xs[2], ys[2], xs[0], ys[0])};

    const auto [low_y, high_y] = std::minmax({ys[0], ys[1], ys[2]});
    const auto [low_x, high_x] = std::minmax({xs[0], xs[1], xs[2]});
    const auto first_row = std::max<std::int64_t>(rows.top, ceil_divide(low_y - half_pixel, subpixels));
    const auto last_row =
        std::min<std::int64_t>(rows.bottom - 1, floor_divide(high_y - half_pixel, subpixels));
    const auto first_column = std::max<std::int64_t>(0, ceil_divide(low_x - half_pixel, subpixels));
    const auto last_column =
        std::min<std::int64_t>(target.width - 1, floor_divide(high_x - half_pixel, subpixels));
    if (std::max<std::int64_t>(first_column, columns.top) >
        std::min<std::int64_t>(last_column, columns.bottom - 1))
        return;
    if (first_row > last_row || first_column > last_column) return;

    // The planes go through the corners as given, before snapping.
    const fill_corner& a = *corners[0];
    const fill_corner& b = *corners[1];
    const fill_corner& c = *corners[2];
    const double determinant = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (determinant == 0) return;
    const auto at_a = attributes_of(a);
    const auto at_b = attributes_of(b);
    const auto at_c = attributes_of(c);
    std::array<plane, attribute_count> planes{};
    for (std::size_t which = 0; which < attribute_count; ++which) {
        const double to_b = at_b[which] - at_a[which];
        const double to_c = at_c[which] - at_a[which];
        plane& flat = planes[which];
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
        if constexpr (requires(const row_start& starts, std::uint32_t* pixel) {
                          shade.fill_row(starts, 0, pixel, blend);
                      })
            first = shown_first;

        const double centre_y = static_cast<double>(row) + 0.5;
        const double centre_x = static_cast<double>(first) + 0.5;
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
    std::visit(
        [&](const auto& effect) {
            using kind = std::decay_t<decltype(effect)>;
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
