#include "platform/drawing/cpu/cpu_pixel_writes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

/// Copies pixels without reading their lines into the cache first, as an ordinary store would: the
/// window's are many, and only the display reads most of them again.
void write_past_the_cache(const std::uint32_t* from, std::size_t count, std::uint32_t* into) {
#if defined(__SSE2__)
    constexpr std::uintptr_t aligned = alignof(__m128i);
    while (count > 0 && reinterpret_cast<std::uintptr_t>(into) % aligned != 0) {
        *into++ = *from++;
        --count;
    }
    for (; count >= 4; count -= 4, from += 4, into += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(into),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
#endif
    std::copy_n(from, count, into);
}

} // namespace

void fill_past_the_cache(std::uint32_t* into, std::size_t count, std::uint32_t value) {
#if defined(__SSE2__)
    constexpr std::uintptr_t aligned = alignof(__m128i);
    for (; count > 0 && reinterpret_cast<std::uintptr_t>(into) % aligned != 0; --count) *into++ = value;
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; count >= 4; count -= 4, into += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(into), four);
#endif
    std::fill_n(into, count, value);
}

void fill_pixels(std::uint32_t* into, std::size_t count, std::uint32_t value) {
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; count >= 4; count -= 4, into += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(into), four);
#endif
    std::fill_n(into, count, value);
}

void finish_writing_past_the_cache() {
#if defined(__SSE2__)
    _mm_sfence(); // Other threads may read what was written past the cache as soon as the band is done.
#endif
}

void copy_enlarged(const pixel_view& source, const rt::rect& from, int times, rt::vec2 corner,
                   const pixel_view& target, band columns, band rows) {
    const auto left = static_cast<int>(corner.x);
    const auto top = static_cast<int>(corner.y);
    const auto first_texel = static_cast<int>(from.left);
    const auto first_row = static_cast<int>(from.top);
    const auto count = static_cast<std::size_t>(columns.bottom - columns.top);
    // Each row of texels is enlarged once, here, close at hand, and written to its rows of the target.
    thread_local std::vector<std::uint32_t> enlarged;
    enlarged.resize(count);
    for (int y = rows.top; y < rows.bottom;) {
        const int texel_row = first_row + (y - top) / times;
        const int alike_until = std::min(rows.bottom, top + (texel_row - first_row + 1) * times);
        const std::uint32_t* texel = source.row(texel_row) + first_texel + (columns.top - left) / times;
        std::uint32_t* into = enlarged.data();
        int x = columns.top;
        int repeat = (columns.top - left) % times;
        const auto copy_one = [&] {
            *into++ = *texel;
            if (++repeat == times) {
                repeat = 0;
                ++texel;
            }
            ++x;
        };
        while (repeat != 0 && x < columns.bottom) copy_one();
#if defined(__SSE2__)
        // Doubled, as the game image always is, four texels make eight pixels in two stores.
        if (times == 2) {
            for (; x + 8 <= columns.bottom; x += 8, texel += 4, into += 8) {
                const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(into), _mm_unpacklo_epi32(four, four));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(into + 4), _mm_unpackhi_epi32(four, four));
            }
        }
#endif
        while (x < columns.bottom) copy_one();
        for (; y < alike_until; ++y)
            write_past_the_cache(enlarged.data(), count, target.row(y) + columns.top);
    }
    finish_writing_past_the_cache();
}

} // namespace platform
