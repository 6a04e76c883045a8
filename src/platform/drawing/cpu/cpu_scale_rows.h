#pragma once

#include "platform/drawing/cpu/cpu_scale.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// How a resampled row is blended into its pixels, a channel at a time or in 128-bit lanes, by the same
// arithmetic as the widest loop (cpu_scale_avx2.h); where each row reads its texels is cpu_scale.cpp's.
namespace platform::scaled_rows {

/// Smoothing weighs neighbouring texels in 128ths, as the compositing library does.
constexpr int weight_bits = 7;
constexpr int weight_steps = 1 << weight_bits;

/// A channel times `by` over 255, rounded, as the compositing library rounds it.
constexpr int times(int channel, int by) {
    const int product = channel * by + 128;
    return (product + (product >> 8)) >> 8;
}

/// Where the columns of a row read: offsets into a row of texels, and for smoothing the second texel and
/// the weights, the second's in the high half of `weights` and the first's in the low.
struct columns_read {
    const int* first = nullptr;
    const int* second = nullptr;
    const std::uint32_t* weights = nullptr;
};

/// Resamples and blends one row, a channel at a time: `sample` gives a column's channels in the order of
/// the pixel's bytes.
template <class sampler>
void blend_plain(int count, const sampler& sample, int alpha, scaled_blend blend, std::uint32_t opaque,
                 std::uint32_t* into) {
    for (int column = 0; column < count; ++column) {
        std::array<int, 4> texel = sample(column);
        if (alpha != 255)
            for (int& channel : texel) channel = times(channel, alpha);
        const std::uint32_t below = into[column] | opaque;
        std::uint32_t pixel = opaque;
        for (std::size_t channel = 0; channel < texel.size(); ++channel) {
            const auto shift = static_cast<int>(channel * 8);
            const auto under = static_cast<int>((below >> shift) & 0xFFU);
            int value = texel[channel];
            if (blend == scaled_blend::over) value += times(under, 255 - texel[3]);
            if (blend == scaled_blend::add) value += under;
            pixel |= static_cast<std::uint32_t>(std::min(value, 255)) << shift;
        }
        into[column] = pixel;
    }
}

/// A smoothed column of a row mixed between its two rows of texels, 16 bits a channel.
inline std::array<int, 4> mixed_sample(const std::int16_t* mixed, const columns_read& read, int column) {
    const std::int16_t* left = mixed + static_cast<std::ptrdiff_t>(read.first[column]) * 4;
    const std::int16_t* right = mixed + static_cast<std::ptrdiff_t>(read.second[column]) * 4;
    const auto left_weight = static_cast<int>(read.weights[column] & 0xFFFFU);
    const auto right_weight = static_cast<int>(read.weights[column] >> 16);
    std::array<int, 4> channels{};
    for (std::size_t channel = 0; channel < channels.size(); ++channel)
        channels[channel] =
            (left[channel] * left_weight + right[channel] * right_weight) >> (2 * weight_bits);
    return channels;
}

inline std::array<int, 4> channels_of(std::uint32_t texel) {
    return {static_cast<int>(texel & 0xFFU), static_cast<int>(texel >> 8 & 0xFFU),
            static_cast<int>(texel >> 16 & 0xFFU), static_cast<int>(texel >> 24)};
}

#if defined(__SSE2__)
/// Resamples and blends one row two pixels at a time, with the same arithmetic in 16-bit lanes. `sample`
/// gives two columns' channels, or says that all they read was clear.
template <class sampler>
void blend_vector(int count, const sampler& sample, int alpha, scaled_blend blend, std::uint32_t opaque,
                  std::uint32_t* into) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i rounding = _mm_set1_epi16(128);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i by_alpha = _mm_set1_epi16(static_cast<std::int16_t>(alpha));
    const __m128i opaque_pair = _mm_set1_epi32(static_cast<int>(opaque));
    const auto times_lanes = [&](__m128i channels, __m128i by) {
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, by), rounding);
        return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
    };
    // Two texels in 16-bit lanes blended over two pixels in the low half of `below`.
    const auto blended = [&](__m128i texel, __m128i below) {
        if (alpha != 255) texel = times_lanes(texel, by_alpha);
        // Sums above 255 are held there as the lanes are packed into bytes.
        if (blend == scaled_blend::add) return _mm_add_epi16(below, texel);
        if (blend == scaled_blend::replace) return texel;
        const __m128i texel_alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texel, 0xFF), 0xFF);
        return _mm_add_epi16(times_lanes(below, _mm_sub_epi16(full, texel_alpha)), texel);
    };
    int column = 0;
    // Four pixels at a time, read and written in one go.
    for (; column + 4 <= count; column += 4) {
        __m128i low = zero;
        __m128i high = zero;
        const bool low_read = sample(column, column + 1, low);
        const bool high_read = sample(column + 2, column + 3, high);
        // Clear texels change nothing that is drawn over or added to, and smoke is mostly clear.
        if (!low_read && !high_read && blend != scaled_blend::replace) continue;
        std::uint32_t* at = into + column;
        const __m128i below =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), opaque_pair);
        const __m128i result = _mm_packus_epi16(blended(low, _mm_unpacklo_epi8(below, zero)),
                                                blended(high, _mm_unpackhi_epi8(below, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_or_si128(result, opaque_pair));
    }
    for (; column < count; column += 2) {
        const bool pair = column + 1 < count;
        __m128i texel = zero;
        if (!sample(column, pair ? column + 1 : column, texel) && blend != scaled_blend::replace) continue;
        std::uint32_t* at = into + column;
        const __m128i below = _mm_or_si128(pair ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at))
                                                : _mm_cvtsi32_si128(static_cast<int>(*at)),
                                           opaque_pair);
        const __m128i result =
            _mm_or_si128(_mm_packus_epi16(blended(texel, _mm_unpacklo_epi8(below, zero)), zero), opaque_pair);
        if (pair)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(at), result);
        else
            *at = static_cast<std::uint32_t>(_mm_cvtsi128_si32(result));
    }
}
#endif

/// Mixes a row of texels with the row below, `below` of 128 of it, into 16 bits a channel.
inline void mix_rows(const std::uint8_t* upper, const std::uint8_t* lower, int below,
                     std::vector<std::int16_t>& mixed, scaled_loop loop) {
    const int above = weight_steps - below;
    std::size_t channel = 0;
#if defined(__SSE2__)
    if (loop != scaled_loop::plain) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i weighs = _mm_set1_epi32(below << 16 | above);
        for (; channel + 8 <= mixed.size(); channel += 8) {
            // Each channel beside its counterpart below, for one multiply-and-add of the pair.
            const __m128i pairs =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + channel)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + channel)));
            const __m128i low = _mm_madd_epi16(_mm_unpacklo_epi8(pairs, zero), weighs);
            const __m128i high = _mm_madd_epi16(_mm_unpackhi_epi8(pairs, zero), weighs);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed.data() + channel), _mm_packs_epi32(low, high));
        }
    }
#endif
    for (; channel < mixed.size(); ++channel)
        mixed[channel] = static_cast<std::int16_t>(upper[channel] * above + lower[channel] * below);
}

/// Blends one row with either loop, from what `plain_sample` and `vector_sample` read.
template <class plain_sampler, class vector_sampler>
void blend_row(const scaled_picture& picture, int count, const plain_sampler& plain_sample,
               [[maybe_unused]] const vector_sampler& vector_sample, std::uint32_t opaque,
               std::uint32_t* into, scaled_loop loop) {
#if defined(__SSE2__)
    if (loop != scaled_loop::plain) {
        blend_vector(count, vector_sample, picture.alpha, picture.blend, opaque, into);
        return;
    }
#endif
    blend_plain(count, plain_sample, picture.alpha, picture.blend, opaque, into);
}

/// Blends one row of texels as they are, `texel_of` giving each column's.
template <class reader>
void blend_nearest(const scaled_picture& picture, int count, const reader& texel_of, std::uint32_t opaque,
                   std::uint32_t* into, scaled_loop loop) {
    blend_row(
        picture, count, [&](int column) { return channels_of(texel_of(column)); },
#if defined(__SSE2__)
        [&](int first, int second, __m128i& channels) {
            const std::uint32_t left = texel_of(first);
            const std::uint32_t right = texel_of(second);
            channels = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(left)),
                                                            _mm_cvtsi32_si128(static_cast<int>(right))),
                                         _mm_setzero_si128());
            return (left | right) != 0;
        },
#else
        nullptr,
#endif
        opaque, into, loop);
}

} // namespace platform::scaled_rows
