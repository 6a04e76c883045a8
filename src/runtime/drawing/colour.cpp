#include "runtime/drawing/colour.h"

#include "runtime/numbers.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include <emmintrin.h>

namespace rt {
namespace {

constexpr double full = 255;
constexpr unsigned channel_bits = 8;

/// Adding this to a level from 0 to 255 leaves a double no bits for a fraction, so that it rounds the level
/// to the nearest whole, halves to the even, as `round` does.
constexpr double no_fraction = 4503599627370496.0; // 2^52

/// A level rounded into a channel; not-a-number gives 0. The sum rounds as `round` would, without its call to
/// the library, which keeps and restores the processor's floating-point state each time: every particle mixes
/// its colour every frame.
std::uint32_t channel(double level) {
    level = level > 0 ? level : 0;
    level = level < full ? level : full;
    return static_cast<std::uint32_t>((level + no_fraction) - no_fraction);
}

/// Three channels put together in a register. Built a byte at a time, the colour went through memory and was
/// read back whole before the bytes had left, which the processor stalls on.
colour of_channels(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    static_assert(std::endian::native == std::endian::little, "red is the lowest byte");
    const std::uint32_t packed = red | green << channel_bits | blue << (2 * channel_bits);
    colour made;
    std::memcpy(static_cast<void*>(&made), &packed, sizeof made);
    return made;
}

} // namespace

colour hsv(double hue, double saturation, double value) {
    constexpr double sectors = 6;
    const double sector = wrap(hue, full) / full * sectors;
    const double chroma = value * std::clamp(saturation / full, 0.0, 1.0);
    const auto level = [&](double offset) {
        const double place = mod(offset + sector, sectors);
        return channel(value - chroma * std::clamp(std::min(place, 4 - place), 0.0, 1.0));
    };
    return of_channels(level(5), level(3), level(1));
}

colour mix(colour from, colour to, double amount) {
    // Every particle mixes its colour every frame. The channels are worked out two to a register, by the same
    // sums as `channel`'s in the same order, and bounded without branches: with some channels at a bound and
    // some not, the processor could not foresee them.
    const auto levels = [](colour each) {
        const __m128i bytes = _mm_cvtsi32_si128(
            static_cast<int>(each.red | each.green << channel_bits | each.blue << (2 * channel_bits)));
        const __m128i lanes =
            _mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, _mm_setzero_si128()), _mm_setzero_si128());
        return std::pair{_mm_cvtepi32_pd(lanes), _mm_cvtepi32_pd(_mm_srli_si128(lanes, 2 * sizeof(int)))};
    };
    const __m128d by = _mm_set1_pd(amount);
    const auto rounded = [by](__m128d a, __m128d b) {
        __m128d level = _mm_add_pd(a, _mm_mul_pd(_mm_sub_pd(b, a), by));
        // As `level > 0 ? level : 0` and then `level < full ? level : full`: not-a-number gives 0.
        level = _mm_min_pd(_mm_max_pd(level, _mm_setzero_pd()), _mm_set1_pd(full));
        const __m128d whole = _mm_set1_pd(no_fraction);
        return _mm_cvttpd_epi32(_mm_sub_pd(_mm_add_pd(level, whole), whole));
    };
    const auto [from_red_green, from_blue] = levels(from);
    const auto [to_red_green, to_blue] = levels(to);
    const __m128i channels =
        _mm_unpacklo_epi64(rounded(from_red_green, to_red_green), rounded(from_blue, to_blue));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(channels, channels), _mm_setzero_si128());
    const auto packed = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> channel_bits),
            static_cast<std::uint8_t>(packed >> (2 * channel_bits))};
}

} // namespace rt
