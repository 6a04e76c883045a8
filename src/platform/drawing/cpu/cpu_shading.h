#pragma once

#include "platform/drawing/cpu/cpu_fill.h"

#include <algorithm>
#include <array>
#ifdef __SSE2__
#include <immintrin.h>
#endif
#include <cmath>
#include <cstdint>
#include <type_traits>

// What the shades of cpu_fill.cpp and cpu_ripple.cpp are made of: a colour in floats or in a register's
// lanes, read from a picture as the shaders read it, the attributes at the start of a row, and a colour drawn
// into a pixel by a blend.
namespace platform {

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

} // namespace platform
