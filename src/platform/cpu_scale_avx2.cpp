#include "platform/cpu_scale_avx2.h"

#if defined(__AVX2__)
#include <immintrin.h>

#include <array>
#endif

namespace platform::avx2 {

#if defined(__AVX2__)

bool built() {
    return true;
}

namespace {

constexpr int lanes = 8;

/// A channel times `by` over 255, rounded as the compositing library rounds it, sixteen lanes at a time.
[[gnu::always_inline]] inline __m256i times(__m256i channels, __m256i by) {
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(channels, by), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

/// Eight texels blended over eight pixels, the same arithmetic as the narrower loops', lane by lane.
[[gnu::always_inline]] inline __m256i blended(__m256i texels, __m256i pixels, const row_blend& how) {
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

/// The texels of eight columns, `texels[at[0]]` to `texels[at[7]]`, each loaded alone: on the processors
/// that we have measured, that takes about two thirds of the time that the gathering instruction does.
[[gnu::always_inline]] inline __m256i picked(const std::uint32_t* texels, const int* at) {
    const auto texel = [&](int lane) { return static_cast<int>(texels[at[lane]]); };
    __m128i low = _mm_cvtsi32_si128(texel(0));
    __m128i high = _mm_cvtsi32_si128(texel(4));
    low = _mm_insert_epi32(low, texel(1), 1);
    high = _mm_insert_epi32(high, texel(5), 1);
    low = _mm_insert_epi32(low, texel(2), 2);
    high = _mm_insert_epi32(high, texel(6), 2);
    low = _mm_insert_epi32(low, texel(3), 3);
    high = _mm_insert_epi32(high, texel(7), 3);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

/// The texels of eight columns. An enlarged picture's eight columns read at most eight neighbouring
/// texels, which one load and a shuffle bring; other pictures pick theirs one by one.
[[gnu::always_inline]] inline __m256i gathered(const std::uint32_t* texels, const int* columns, int span) {
    const int first = columns[0];
    const int last = columns[lanes - 1];
    const int low = first < last ? first : last;
    const int high = first < last ? last : first;
    if (high - low < lanes && low + lanes <= span)
        return _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + low)),
            _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns)),
                             _mm256_set1_epi32(low)));
    return picked(texels, columns);
}

/// The lanes below `taken`, all bits set.
[[gnu::always_inline]] inline __m256i first_lanes(int taken) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(taken), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

/// Blends a row eight pixels at a time: `texels_at(column, count)` gives the texels of the `count` columns
/// from `column` on, at most eight, and clear in the lanes beyond.
template <class reader>
void blend_lanes(int count, const row_blend& asked, std::uint32_t* into, const reader& texels_at) {
    // A copy of its own, which the stores to the pixels can't be taken to change, stays in registers.
    const row_blend how = asked;
    // Clear texels change nothing that is drawn over or added to, and smoke is mostly clear.
    const bool skips_clear = how.blend != scaled_blend::replace;
    // Replacing at full alpha, as a scaled background does, each pixel is its texel.
    const bool copies = how.blend == scaled_blend::replace && how.alpha == 255;
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(how.opaque));
    // A tint scales the texels' channels in 8.8 fixed point, as a tinted copy of them would (cpu_tint.h):
    // a full channel times 256, shifted back, stays what it was, and so does alpha.
    const bool tinted = (how.tint & 0xFFFFFFU) != 0xFFFFFFU;
    const auto factor = [&](int shift) { return static_cast<std::int16_t>((how.tint >> shift & 0xFFU) + 1); };
    const __m256i tint =
        _mm256_setr_epi16(factor(0), factor(8), factor(16), 256, factor(0), factor(8), factor(16), 256,
                          factor(0), factor(8), factor(16), 256, factor(0), factor(8), factor(16), 256);
    const auto read = [&](int column, int taken) {
        const __m256i texel = texels_at(column, taken);
        if (!tinted) return texel;
        const __m256i zero = _mm256_setzero_si256();
        const auto scaled = [&](__m256i channels) {
            return _mm256_srli_epi16(_mm256_mullo_epi16(channels, tint), 8);
        };
        return _mm256_packus_epi16(scaled(_mm256_unpacklo_epi8(texel, zero)),
                                   scaled(_mm256_unpackhi_epi8(texel, zero)));
    };
    int column = 0;
    for (; column + lanes <= count; column += lanes) {
        const __m256i texel = read(column, lanes);
        auto* at = reinterpret_cast<__m256i*>(into + column);
        if (copies) {
            _mm256_storeu_si256(at, _mm256_or_si256(texel, opaque));
            continue;
        }
        if (skips_clear && _mm256_testz_si256(texel, texel) != 0) continue;
        _mm256_storeu_si256(at, blended(texel, _mm256_loadu_si256(at), how));
    }
    if (column == count) return;
    // The last few columns, through masks that leave the pixels beyond the row alone: small pictures,
    // such as particles, are mostly edges.
    const int left = count - column;
    const __m256i texel = read(column, left);
    if (skips_clear && _mm256_testz_si256(texel, texel) != 0) return;
    const __m256i mask = first_lanes(left);
    auto* at = reinterpret_cast<int*>(into + column);
    _mm256_maskstore_epi32(at, mask, blended(texel, _mm256_maskload_epi32(at, mask), how));
}

} // namespace

void blend_row(const std::uint32_t* texels, const int* columns, int span, int count, const row_blend& how,
               std::uint32_t* into) {
    blend_lanes(count, how, into, [&](int column, int taken) {
        if (taken == lanes)
            return columns != nullptr ? gathered(texels, columns + column, span)
                                      : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + column));
        const __m256i mask = first_lanes(taken);
        if (columns == nullptr)
            return _mm256_maskload_epi32(reinterpret_cast<const int*>(texels) + column, mask);
        // The lanes beyond read the first texel, and are cleared.
        std::array<int, lanes> at{};
        for (int each = 0; each < taken; ++each) at[each] = columns[column + each];
        return _mm256_and_si256(picked(texels, at.data()), mask);
    });
}

void blend_turned_row(const turned_row& row, int count, const row_blend& how, std::uint32_t* into) {
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i across_start = _mm256_add_epi32(
        _mm256_set1_epi32(row.across), _mm256_mullo_epi32(steps, _mm256_set1_epi32(row.step_across)));
    const __m256i down_start = _mm256_add_epi32(_mm256_set1_epi32(row.down),
                                                _mm256_mullo_epi32(steps, _mm256_set1_epi32(row.step_down)));
    const __m256i before_left = _mm256_set1_epi32(row.box.left - 1);
    const __m256i right = _mm256_set1_epi32(row.box.right);
    const __m256i before_top = _mm256_set1_epi32(row.box.top - 1);
    const __m256i bottom = _mm256_set1_epi32(row.box.bottom);
    blend_lanes(count, how, into, [&](int column, int taken) {
        const __m256i across = _mm256_add_epi32(across_start, _mm256_set1_epi32(row.step_across * column));
        const __m256i down = _mm256_add_epi32(down_start, _mm256_set1_epi32(row.step_down * column));
        const __m256i texel_column = _mm256_srai_epi32(across, 16);
        const __m256i texel_row = _mm256_srai_epi32(down, 16);
        // The lanes whose point lies on the picture, and that are taken.
        __m256i inside = _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(texel_column, before_left),
                                                           _mm256_cmpgt_epi32(right, texel_column)),
                                          _mm256_and_si256(_mm256_cmpgt_epi32(texel_row, before_top),
                                                           _mm256_cmpgt_epi32(bottom, texel_row)));
        if (taken < lanes)
            inside = _mm256_and_si256(inside, _mm256_cmpgt_epi32(_mm256_set1_epi32(taken), steps));
        if (_mm256_testz_si256(inside, inside) != 0) return _mm256_setzero_si256();
        const __m256i at =
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(texel_row, _mm256_set1_epi32(row.box.top)),
                                                _mm256_set1_epi32(row.stride)),
                             _mm256_sub_epi32(texel_column, _mm256_set1_epi32(row.box.left)));
        return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(row.texels),
                                           at, inside, 4);
    });
}

#else

bool built() {
    return false;
}

void blend_row(const std::uint32_t* /*texels*/, const int* /*columns*/, int /*span*/, int /*count*/,
               const row_blend& /*how*/, std::uint32_t* /*into*/) {}

void blend_turned_row(const turned_row& /*row*/, int /*count*/, const row_blend& /*how*/,
                      std::uint32_t* /*into*/) {}

#endif

} // namespace platform::avx2
