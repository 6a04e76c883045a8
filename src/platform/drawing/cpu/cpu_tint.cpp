/*
 * Makes recoloured copies of rectangles of a page, either scaled by a tint or lit with a glow
 * added, and hands one copy to every thread that asks for the same change. Both public calls end
 * in `made`, which adds the rim, finds or inserts an entry in a map guarded by a mutex, and lets
 * the inserting thread fill it while others wait on its flag. A returned reference lasts until
 * `begin_pass` empties the map. The pixel loops take four texels at a time with SSE2 and finish
 * singly, with equal results either way.
 */
#include "platform/drawing/cpu/cpu_tint.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
void tint_texels(const std::uint32_t* from, std::uint32_t* to, int count, rt::colour tint) {
    // One is added so that the shift by 8 undoes a full factor: at 255 a channel of 200 gives 200
    // * 256 >> 8 = 200, and at 128 it gives 200 * 129 >> 8 = 100. At 0 the factor is 1, and even
    // 255 * 1 >> 8 comes to 0.
    const std::uint32_t red = tint.red + 1U;
    const std::uint32_t green = tint.green + 1U;
    const std::uint32_t blue = tint.blue + 1U;
    int at = 0;
#if defined(__SSE2__)
    // Channels in memory order B, G, R, A, two texels to a register; alpha times 256, shifted back, stays.
    const auto b = static_cast<short>(blue);
    const auto g = static_cast<short>(green);
    const auto r = static_cast<short>(red);
    constexpr short kept = 256;
    const __m128i factors = _mm_setr_epi16(b, g, r, kept, b, g, r, kept);
    const __m128i zero = _mm_setzero_si128();
    for (; at + 4 <= count; at += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
        // The largest product, 255 * 256 = 65280, fits 16 unsigned bits, so the low half of the
        // multiply is all of it. The shift must be logical: an arithmetic one would take products
        // from 32768 up as negative.
        const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(four, zero), factors), 8);
        const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(four, zero), factors), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), _mm_packus_epi16(low, high));
    }
#endif
    for (; at < count; ++at) {
        const std::uint32_t texel = from[at];
        to[at] = (texel & 0xFF000000U) | (((texel >> 16 & 0xFFU) * red) >> 8) << 16 |
                 (((texel >> 8 & 0xFFU) * green) >> 8) << 8 | ((texel & 0xFFU) * blue) >> 8;
    }
}

copied_area area_copied(const pixel_view& page, const rt::rect& texels, int rim) {
    // Texels 10 to 20 with a rim of 1 give left 9 and width 12; at the page's left edge, 0 to 10
    // gives left 0 and width 11, as the rim is cut there.
    const int left = std::max(0, static_cast<int>(texels.left) - rim);
    const int top = std::max(0, static_cast<int>(texels.top) - rim);
    const int right = std::min(page.width, static_cast<int>(texels.right) + rim);
    const int bottom = std::min(page.height, static_cast<int>(texels.bottom) + rim);
    return {left, top, right - left, bottom - top};
}

namespace {

/// A channel times `by` over 255, rounded as the compositing library rounds it.
constexpr std::uint32_t times(std::uint32_t channel, std::uint32_t by) {
    // Divides by 255 to the nearest without a division: 128 * 128 + 128 = 16512, plus its own 64
    // is 16576, and >> 8 gives 64. At most the sum is 65153 + 254 = 65407, so the same steps fit
    // the 16-bit lanes below.
    const std::uint32_t product = channel * by + 128;
    return (product + (product >> 8)) >> 8;
}

/// Lights `count` texels as the tint effect does, a channel at a time: a copy made once a pass and tinted
/// far less often than it is drawn.
void light_texels(const std::uint32_t* from, std::uint32_t* to, int count, texel_light by) {
    int at = 0;
#if defined(__SSE2__)
    // Two texels to a register, 16 bits a channel; sums beyond full are held there as they are packed.
    const __m128i zero = _mm_setzero_si128();
    const __m128i light = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(by.light)), zero);
    const __m128i glow = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(by.glow)), zero);
    const auto times_lanes = [&](__m128i channels, __m128i by_lanes) {
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, by_lanes), _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
    };
    const auto lit = [&](__m128i texels) {
        // Copies each texel's alpha, its fourth lane, over all four of its lanes, so that the glow
        // is scaled by the texel's own coverage.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, 0xFF), 0xFF);
        // Two terms of at most 255 reach 510, which a lane holds; the unsigned pack then brings it
        // down to 255, as `std::min` does in the loop for single texels.
        return _mm_add_epi16(times_lanes(texels, light), times_lanes(glow, alpha));
    };
    for (; at + 4 <= count; at += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(to + at),
            _mm_packus_epi16(lit(_mm_unpacklo_epi8(four, zero)), lit(_mm_unpackhi_epi8(four, zero))));
    }
#endif
    for (; at < count; ++at) {
        const std::uint32_t texel = from[at];
        const std::uint32_t alpha = texel >> 24;
        std::uint32_t lit = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t channel = times(texel >> shift & 0xFFU, by.light >> shift & 0xFFU) +
                                          times(by.glow >> shift & 0xFFU, alpha);
            lit |= std::min(channel, 0xFFU) << shift;
        }
        to[at] = lit;
    }
}

} // namespace

const tinted_copy& tinted_copies::of(const pixel_view& page, const rt::rect& texels, int rim,
                                     rt::colour tint) {
    return made(page, texels, rim, tint);
}

const tinted_copy& tinted_copies::lit(const pixel_view& page, const rt::rect& texels, int rim,
                                      texel_light by) {
    return made(page, texels, rim, by);
}

const tinted_copy& tinted_copies::made(const pixel_view& page, const rt::rect& texels, int rim,
                                       const change& by) {
    const auto [left, top, width, height] = area_copied(page, texels, rim);
    const auto* tint = std::get_if<rt::colour>(&by);
    const auto* light = std::get_if<texel_light>(&by);
    // The flag keeps a tint apart from a light with the same bits and no glow. The page is known
    // by its pixel pointer alone, so entries must not outlive the pass. Just one of `tint` and
    // `light` is non-null, and `tint` is read only when `light` is null.
    const key which{page.pixels,
                    left,
                    top,
                    width,
                    height,
                    light != nullptr,
                    light != nullptr ? light->light
                                     : static_cast<std::uint32_t>(tint->red) << 16 |
                                           static_cast<std::uint32_t>(tint->green) << 8 | tint->blue,
                    light != nullptr ? light->glow : 0};
    entry* found = nullptr;
    bool mine = false;
    {
        // Held for the lookup alone, so different copies can be made at once. Nodes of a
        // `std::map` don't move when others are inserted, so `found` stays good after the lock is
        // released.
        const std::scoped_lock lock(mutex_);
        const auto [at, made] = copies_.try_emplace(which);
        found = &at->second;
        mine = made;
    }
    if (!mine) {
        // Made, or being made by another thread: a picture's worth of texels, soon done.
        found->ready.wait(false, std::memory_order_acquire);
        return found->copy;
    }
    tinted_copy& copy = found->copy;
    copy.left = left;
    copy.top = top;
    copy.width = width;
    copy.height = height;
    copy.texels.resize(static_cast<std::size_t>(copy.width) * static_cast<std::size_t>(copy.height));
    for (int y = 0; y < copy.height; ++y) {
        std::uint32_t* into = copy.texels.data() + static_cast<std::ptrdiff_t>(y) * copy.width;
        if (light != nullptr)
            light_texels(page.row(top + y) + left, into, copy.width, *light);
        else
            tint_texels(page.row(top + y) + left, into, copy.width, *tint);
    }
    // Pairs with the acquiring wait above: a thread that sees true also sees the finished texels.
    // It must come after the last write to the copy, which nobody changes from here on.
    found->ready.store(true, std::memory_order_release);
    found->ready.notify_all();
    return copy;
}

} // namespace platform
