#include "platform/cpu_scale_avx2.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace platform::avx2 {

#if defined(__AVX2__)

bool built() {
    return true;
}

namespace {

constexpr int lanes = 8;

/// A channel times `by` over 255, rounded as the compositing library rounds it, sixteen lanes at a time.
__m256i times(__m256i channels, __m256i by) {
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(channels, by), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

/// Eight texels blended over eight pixels, the same arithmetic as the narrower loops', lane by lane.
__m256i blended(__m256i texels, __m256i pixels, const row_blend& how) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(how.opaque));
    const __m256i below = _mm256_or_si256(pixels, opaque);
    // Two texels a half lane, in 16-bit lanes: unpacking and packing again keep the pixels in order.
    const auto half = [&](__m256i texel, __m256i under) {
        if (how.alpha != 255) texel = times(texel, _mm256_set1_epi16(static_cast<std::int16_t>(how.alpha)));
        // Sums above 255 are held there as the lanes are packed into bytes.
        if (how.blend == scaled_blend::add) return _mm256_add_epi16(under, texel);
        if (how.blend == scaled_blend::replace) return texel;
        const __m256i texel_alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(texel, 0xFF), 0xFF);
        return _mm256_add_epi16(times(under, _mm256_sub_epi16(_mm256_set1_epi16(255), texel_alpha)), texel);
    };
    const __m256i low = half(_mm256_unpacklo_epi8(texels, zero), _mm256_unpacklo_epi8(below, zero));
    const __m256i high = half(_mm256_unpackhi_epi8(texels, zero), _mm256_unpackhi_epi8(below, zero));
    return _mm256_or_si256(_mm256_packus_epi16(low, high), opaque);
}

/// The texels of eight columns. An enlarged picture's eight columns read at most eight neighbouring
/// texels, which one load and a shuffle bring; other pictures gather theirs.
__m256i gathered(const std::uint32_t* texels, const int* columns, int span) {
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns));
    const int first = columns[0];
    const int last = columns[lanes - 1];
    const int low = first < last ? first : last;
    const int high = first < last ? last : first;
    if (high - low < lanes && low + lanes <= span)
        return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + low)),
                                           _mm256_sub_epi32(at, _mm256_set1_epi32(low)));
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(texels), at, 4);
}

} // namespace

void blend_row(const std::uint32_t* texels, const int* columns, int span, int count, const row_blend& how,
               std::uint32_t* into) {
    // Clear texels change nothing that is drawn over or added to, and smoke is mostly clear.
    const bool skips_clear = how.blend != scaled_blend::replace;
    int column = 0;
    for (; column + lanes <= count; column += lanes) {
        const __m256i texel = columns != nullptr
                                  ? gathered(texels, columns + column, span)
                                  : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + column));
        if (skips_clear && _mm256_testz_si256(texel, texel) != 0) continue;
        auto* at = reinterpret_cast<__m256i*>(into + column);
        _mm256_storeu_si256(at, blended(texel, _mm256_loadu_si256(at), how));
    }
    if (column == count) return;
    // The last few columns, through a row of eight.
    alignas(32) std::uint32_t texel_tail[lanes] = {};
    alignas(32) std::uint32_t pixel_tail[lanes] = {};
    const int left = count - column;
    std::uint32_t touched = 0;
    for (int each = 0; each < left; ++each) {
        texel_tail[each] = texels[columns != nullptr ? columns[column + each] : column + each];
        pixel_tail[each] = into[column + each];
        touched |= texel_tail[each];
    }
    if (skips_clear && touched == 0) return;
    _mm256_store_si256(reinterpret_cast<__m256i*>(pixel_tail),
                       blended(_mm256_load_si256(reinterpret_cast<const __m256i*>(texel_tail)),
                               _mm256_load_si256(reinterpret_cast<const __m256i*>(pixel_tail)), how));
    for (int each = 0; each < left; ++each) into[column + each] = pixel_tail[each];
}

#else

bool built() {
    return false;
}

void blend_row(const std::uint32_t* /*texels*/, const int* /*columns*/, int /*span*/, int /*count*/,
               const row_blend& /*how*/, std::uint32_t* /*into*/) {}

#endif

} // namespace platform::avx2
