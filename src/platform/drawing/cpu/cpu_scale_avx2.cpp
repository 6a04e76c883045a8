#include "platform/drawing/cpu/cpu_scale_avx2.h"

#if defined(__AVX2__)
#include <immintrin.h>

#include <algorithm>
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
/// The library's `(p + (p >> 8)) >> 8` of `p = channel * by + 128` is the high half of `p * 257`, since
/// `p` stays below 65,536: one multiply in place of two shifts and an add.
[[gnu::always_inline]] inline __m256i times(__m256i channels, __m256i by) {
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(channels, by), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(product, _mm256_set1_epi16(257));
}

/// A channel times `by` over 255, rounded as the compositing library rounds it, one channel at a time.
constexpr int times_one(int channel, int by) {
    const int product = channel * by + 128;
    return (product + (product >> 8)) >> 8;
}

/// For each fade below 255, the factor by which the multiply of rounded high halves,
/// `(channel * factor + 16384) >> 15`, gives exactly `times_one(channel, fade)` for every channel from 0 to
/// 255: one multiply in place of two and an add. Each channel bounds the factor from both sides, and the
/// least within all the bounds is taken; were there none, this would not compile.
constexpr std::array<std::int16_t, 255> fade_factors = [] {
    constexpr int half = 1 << 14;
    constexpr int one = 2 * half;
    std::array<std::int16_t, 255> factors{};
    for (int fade = 0; fade < 255; ++fade) {
        int least = 0;
        int most = one - 1;
        for (int channel = 1; channel < 256; ++channel) {
            const int share = times_one(channel, fade) * one;
            least = std::max(least, (share - half + channel - 1) / channel);
            most = std::min(most, (share + half - 1) / channel);
        }
        if (least > most) throw "no factor gives this fade exactly";
        factors[static_cast<std::size_t>(fade)] = static_cast<std::int16_t>(least);
    }
    return factors;
}();

/// How one row is blended, its constants in registers: made for each kind of blend, tinted or not and faded
/// or not, so that the loop over a row holds no tests of them.
template <bool tinted, bool faded, scaled_blend blend>
struct lane_blend {
    __m256i opaque;
    __m256i fade; ///< The picture's alpha as a factor of `fade_factors`.
    __m256i tint; ///< 8.8 fixed point a channel, as a tinted copy of the texels would be scaled (cpu_tint.h).

    explicit lane_blend(const row_blend& how)
        : opaque(_mm256_set1_epi32(static_cast<int>(how.opaque))),
          fade(_mm256_set1_epi16(faded ? fade_factors[static_cast<std::size_t>(std::clamp(how.alpha, 0, 254))]
                                       : 0)),
          tint(factors_of(how.tint)) {}

    /// A full channel times 256, shifted back, stays what it was, and so does alpha.
    static __m256i factors_of(std::uint32_t tint) {
        const auto factor = [&](int shift) { return static_cast<std::int16_t>((tint >> shift & 0xFFU) + 1); };
        return _mm256_setr_epi16(factor(0), factor(8), factor(16), 256, factor(0), factor(8), factor(16), 256,
                                 factor(0), factor(8), factor(16), 256, factor(0), factor(8), factor(16),
                                 256);
    }

    /// The low or the high two texels of each half of `texel` in 16-bit lanes, tinted. Tinted, each channel
    /// goes into the high byte of its lane, where the high half of its product with the factor is the
    /// product shifted back by 8: one multiply and no shift.
    template <bool low>
    [[gnu::always_inline]] __m256i tinted_lanes(__m256i texel) const {
        const __m256i zero = _mm256_setzero_si256();
        if constexpr (tinted)
            return _mm256_mulhi_epu16(
                low ? _mm256_unpacklo_epi8(zero, texel) : _mm256_unpackhi_epi8(zero, texel), tint);
        return low ? _mm256_unpacklo_epi8(texel, zero) : _mm256_unpackhi_epi8(texel, zero);
    }

    /// Two texels a half lane, tinted, blended over two pixels, in 16-bit lanes.
    [[gnu::always_inline]] __m256i half(__m256i texel, __m256i under) const {
        if constexpr (faded) texel = _mm256_mulhrs_epi16(texel, fade);
        // Sums above 255 are held there as the lanes are packed into bytes.
        if constexpr (blend == scaled_blend::add) return _mm256_add_epi16(under, texel);
        if constexpr (blend == scaled_blend::replace) return texel;
        // Each pixel's alpha in its four lanes: bytes 6 and 7 of each eight.
        const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7,
                                                6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
        const __m256i texel_alpha = _mm256_shuffle_epi8(texel, alphas);
        return _mm256_add_epi16(times(under, _mm256_sub_epi16(_mm256_set1_epi16(255), texel_alpha)), texel);
    }

    /// Eight texels, tinted, in their two halves of 16-bit lanes, blended over eight pixels.
    [[gnu::always_inline]] __m256i blended(__m256i low, __m256i high, __m256i pixels) const {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i below = _mm256_or_si256(pixels, opaque);
        return _mm256_or_si256(_mm256_packus_epi16(half(low, _mm256_unpacklo_epi8(below, zero)),
                                                   half(high, _mm256_unpackhi_epi8(below, zero))),
                               opaque);
    }
};

/// The texels of eight columns, `texels[at[0]]` to `texels[at[7]]`, each loaded alone: on the processors
/// that we have measured, that takes about two thirds of the time that the gathering instruction does. Each
/// is loaded into every lane and the eight are blended together, which measured a little faster than
/// inserting them one by one.
[[gnu::always_inline]] inline __m256i picked(const std::uint32_t* texels, const int* at) {
    const auto texel = [&](int lane) { return _mm256_set1_epi32(static_cast<int>(texels[at[lane]])); };
    const __m256i first = _mm256_blend_epi32(texel(0), texel(1), 0b00000010);
    const __m256i second = _mm256_blend_epi32(texel(2), texel(3), 0b00001000);
    const __m256i third = _mm256_blend_epi32(texel(4), texel(5), 0b00100000);
    const __m256i fourth = _mm256_blend_epi32(texel(6), texel(7), 0b10000000);
    return _mm256_blend_epi32(_mm256_blend_epi32(first, second, 0b00001100),
                              _mm256_blend_epi32(third, fourth, 0b11000000), 0b11110000);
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

/// Blends rows eight pixels at a time, as `blend_lanes` below, for one kind of blend, `onto_window` where the
/// target's alpha is made opaque. The reader is taken by value, so that what it holds stays in registers:
/// through a reference, the stores of pixels might change it for all the compiler knows, and it was read
/// again for every eight pixels.
template <bool tinted, bool faded, scaled_blend blend, bool onto_window, class reader>
void blend_lanes_as(int rows, int count, const row_blend& how, std::uint32_t* first_row,
                    std::ptrdiff_t stride, const reader texels_at) {
    const lane_blend<tinted, faded, blend> lanes_of(how);
    // A clear texel drawn over or added to a pixel leaves it as it was, to the bit, but on the window, where
    // it would make the pixel's alpha opaque: only there are eights of clear texels looked for and passed
    // over. Elsewhere they are blended with the rest, which costs less than a test whose branch the processor
    // can't foresee at a soft particle's edges.
    constexpr bool skips_clear = blend != scaled_blend::replace && onto_window;
    // Replacing at full alpha, as a scaled background does, each pixel is its texel.
    constexpr bool copies = blend == scaled_blend::replace && !faded;
    // Eight texels over the pixels that `load` reads and `store` writes, unless every lane of `looked_at`
    // (whole lanes of a texel) is clear; whether it drew. The texels stay in 16-bit lanes from their tint to
    // their blend.
    const auto draw = [&](__m256i texel, __m256i looked_at, auto load, auto store) {
        if (skips_clear && _mm256_testz_si256(texel, looked_at) != 0) return false;
        const __m256i low = lanes_of.template tinted_lanes<true>(texel);
        const __m256i high = lanes_of.template tinted_lanes<false>(texel);
        if constexpr (copies) {
            store(_mm256_or_si256(_mm256_packus_epi16(low, high), lanes_of.opaque));
            return true;
        }
        // A tint may darken a faint texel to nothing, which changes nothing either.
        if constexpr (tinted && skips_clear) {
            const __m256i either =
                _mm256_or_si256(_mm256_and_si256(low, _mm256_unpacklo_epi8(looked_at, looked_at)),
                                _mm256_and_si256(high, _mm256_unpackhi_epi8(looked_at, looked_at)));
            if (_mm256_testz_si256(either, either) != 0) return false;
        }
        store(lanes_of.blended(low, high, load()));
        return true;
    };
    const __m256i every_lane = _mm256_set1_epi32(-1);
    const int rest = count % lanes;
    const int whole = count - rest;
    // A row of fewer than eight columns goes through masks that leave the pixels beyond it alone.
    const __m256i mask = first_lanes(count);
    // In a longer row the last few columns are drawn as its last eight, which overlap the whole eights
    // before them: plain loads and stores, where masked ones cost as much as the rest of the row. Only the
    // lanes past the whole eights decide whether they are drawn, and the overlapping lanes keep what the
    // last whole eight left, which is what they are drawn to again, or, where it drew nothing, what lay
    // below, read before the row was drawn.
    const int last = count - lanes;
    const __m256i overlapping = first_lanes(lanes - rest);
    const __m256i past_whole = _mm256_xor_si256(overlapping, every_lane);
    for (int row = 0; row < rows; ++row) {
        std::uint32_t* into = first_row + row * stride;
        if (count < lanes) {
            auto* at = reinterpret_cast<int*>(into);
            draw(
                texels_at(row, 0, count), every_lane, [&] { return _mm256_maskload_epi32(at, mask); },
                [&](__m256i result) { _mm256_maskstore_epi32(at, mask, result); });
            continue;
        }
        auto* last_at = reinterpret_cast<__m256i*>(into + last);
        const __m256i last_below = rest != 0 ? _mm256_loadu_si256(last_at) : _mm256_setzero_si256();
        bool drew = false;
        for (int column = 0; column < whole; column += lanes) {
            auto* at = reinterpret_cast<__m256i*>(into + column);
            drew = draw(
                texels_at(row, column, lanes), every_lane, [&] { return _mm256_loadu_si256(at); },
                [&](__m256i result) { _mm256_storeu_si256(at, result); });
        }
        if (rest == 0) continue;
        draw(
            texels_at(row, last, lanes), past_whole, [&] { return last_below; },
            [&](__m256i result) {
                _mm256_storeu_si256(last_at,
                                    drew ? result : _mm256_blendv_epi8(result, last_below, overlapping));
            });
    }
}

/// Blends `rows` rows of `count` pixels, `stride` apart from `into` on, eight pixels at a time:
/// `texels_at(row, column, count)` gives the texels of the `count` columns from `column` on, at most eight,
/// and clear in the lanes beyond.
template <class reader>
void blend_lanes(int rows, int count, const row_blend& how, std::uint32_t* into, std::ptrdiff_t stride,
                 const reader& texels_at) {
    const bool tinted = (how.tint & 0xFFFFFFU) != 0xFFFFFFU;
    const bool faded = how.alpha != 255;
    const auto with = [&]<scaled_blend blend, bool onto_window>() {
        if (tinted && faded)
            return blend_lanes_as<true, true, blend, onto_window>(rows, count, how, into, stride, texels_at);
        if (tinted)
            return blend_lanes_as<true, false, blend, onto_window>(rows, count, how, into, stride, texels_at);
        if (faded)
            return blend_lanes_as<false, true, blend, onto_window>(rows, count, how, into, stride, texels_at);
        blend_lanes_as<false, false, blend, onto_window>(rows, count, how, into, stride, texels_at);
    };
    const bool onto_window = how.opaque != 0;
    switch (how.blend) {
    case scaled_blend::over:
        if (onto_window) return with.template operator()<scaled_blend::over, true>();
        return with.template operator()<scaled_blend::over, false>();
    case scaled_blend::add:
        if (onto_window) return with.template operator()<scaled_blend::add, true>();
        return with.template operator()<scaled_blend::add, false>();
    // Replacing never passes anything over.
    case scaled_blend::replace: with.template operator()<scaled_blend::replace, false>(); return;
    }
}

} // namespace

namespace {

/// The texels of the `taken` columns from `column` on, as `blend_row` reads them. Its readers below are
/// always inlined: left to the compiler, a row's last eight and a narrow row called them, and every
/// register of the blend's constants was put aside and taken back around the call.
[[gnu::always_inline]] inline __m256i row_texels(const std::uint32_t* texels, const int* columns, int span,
                                                 int column, int taken) {
    if (taken == lanes)
        return columns != nullptr ? gathered(texels, columns + column, span)
                                  : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + column));
    const __m256i mask = first_lanes(taken);
    if (columns == nullptr) return _mm256_maskload_epi32(reinterpret_cast<const int*>(texels) + column, mask);
    // Gathered, the lanes beyond reading nothing and left clear: picked, the columns went through a copy on
    // the stack, a call that put the registers aside once a row.
    const __m256i at = _mm256_maskload_epi32(columns + column, mask);
    return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(texels), at, mask,
                                       sizeof(std::uint32_t));
}

} // namespace

void blend_row(const std::uint32_t* texels, const int* columns, int span, int count, const row_blend& how,
               std::uint32_t* into) {
    blend_lanes(
        1, count, how, into, 0, [=](int /*row*/, int column, int taken) __attribute__((always_inline)) {
            return row_texels(texels, columns, span, column, taken);
        });
}

void blend_rows(const std::uint32_t* const* texel_rows, const int* columns, int span, int count, int rows,
                const row_blend& how, std::uint32_t* into, std::ptrdiff_t stride) {
    blend_lanes(
        rows, count, how, into, stride, [=](int row, int column, int taken) __attribute__((always_inline)) {
            return row_texels(texel_rows[row], columns, span, column, taken);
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
    blend_lanes(1, count, how, into, 0, [&](int /*row*/, int column, int taken) {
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

void blend_rows(const std::uint32_t* const* /*texel_rows*/, const int* /*columns*/, int /*span*/,
                int /*count*/, int /*rows*/, const row_blend& /*how*/, std::uint32_t* /*into*/,
                std::ptrdiff_t /*stride*/) {}

void blend_turned_row(const turned_row& /*row*/, int /*count*/, const row_blend& /*how*/,
                      std::uint32_t* /*into*/) {}

#endif

} // namespace platform::avx2
