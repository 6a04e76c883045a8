#include "platform/drawing/cpu/cpu_scale.h"
#include "platform/drawing/cpu/cpu_scale_avx2.h"
#include "platform/drawing/cpu/cpu_scale_rows.h"
#include "platform/drawing/cpu/cpu_tint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

using scaled_rows::blend_nearest;
using scaled_rows::blend_row;
using scaled_rows::columns_read;
using scaled_rows::mix_rows;
using scaled_rows::mixed_sample;
using scaled_rows::weight_bits;
using scaled_rows::weight_steps;

/// Places in 16.16 fixed point.
constexpr int fixed_bits = 16;
constexpr std::int64_t fixed_one = std::int64_t{1} << fixed_bits;
constexpr std::int64_t fixed_half = fixed_one / 2;
/// The smallest step of 16.16 fixed point.
constexpr std::int64_t fixed_hair = 1;
/// The largest value that 16.16 fixed point holds, as the compositing library bounds it.
constexpr double fixed_bound = 32767;

std::int32_t to_fixed(double value) {
    return static_cast<std::int32_t>(std::floor(value * static_cast<double>(fixed_one) + 0.5));
}

/// Where a row or column of the target samples the picture: the point at its centre, as the compositing
/// library works it out, in 16.16 fixed point.
std::int64_t sampled_at(std::int64_t step, std::int64_t offset, int pixel) {
    return step * pixel + offset + ((step * fixed_half + fixed_half) >> fixed_bits);
}

/// The two texels either side of a sampled point, clamped to the picture, and the weight of the second in
/// 128ths. Sampling the nearest is the same with a weight of nothing.
struct neighbours {
    int first = 0;
    int second = 0;
    int weight = 0;
};

inline neighbours around(std::int64_t at, bool smooth, int size) {
    if (!smooth) {
        // Nearest reads the texel a hair before the point, so that a point on an edge takes the first.
        const int nearest = std::clamp(static_cast<int>((at - fixed_hair) >> fixed_bits), 0, size - 1);
        return {nearest, nearest, 0};
    }
    const std::int64_t corner = at - fixed_half;
    const auto first = static_cast<int>(corner >> fixed_bits);
    return {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1),
            static_cast<int>((corner >> (16 - weight_bits)) & (weight_steps - 1))};
}

/// Makes `grown` hold at least `count`, keeping what it held.
template <class element>
void grow_to(std::vector<element>& grown, int count) {
    if (grown.size() < static_cast<std::size_t>(count)) grown.resize(static_cast<std::size_t>(count));
}

/// How the widest loop blends a picture's rows; `tints` where it reads the texels as they are, untinted.
avx2::row_blend row_blend_of(const scaled_picture& picture, std::uint32_t opaque, bool tints = true) {
    const rt::colour tint = tints ? picture.tint : rt::white;
    return {.alpha = picture.alpha,
            .blend = picture.blend,
            .opaque = opaque,
            .tint = static_cast<std::uint32_t>(tint.red) << 16 | static_cast<std::uint32_t>(tint.green) << 8 |
                    tint.blue};
}

/// Whether a row's points from `start` on, `step` apart, stay within 32 bits for `count` pixels and a few
/// more, as the widest loop works them out eight at a time.
bool holds_in_32_bits(std::int64_t start, std::int64_t step, int count) {
    constexpr std::int64_t most = std::int64_t{1} << 30;
    const std::int64_t end = start + step * (count + 8);
    return std::abs(start) < most && std::abs(end) < most;
}

/// The texel that each of `count` points nearest samples, `step` apart from `start`, clamped to a picture
/// `size` texels across and counted from `from`: as `around` picks them, in 32 bits where they fit, a few
/// at a time.
void nearest_texels(std::int64_t start, std::int64_t step, int count, int size, int from, int* into) {
    const std::int64_t first = start - fixed_hair;
    if (!holds_in_32_bits(first, step, count)) {
        for (int at = 0; at < count; ++at) into[at] = around(start + step * at, false, size).first - from;
        return;
    }
    const auto first_32 = static_cast<std::int32_t>(first);
    const auto step_32 = static_cast<std::int32_t>(step);
    const int edge = size - 1;
    int at = 0;
#if defined(__SSE2__)
    // Four at a time, clamped by masks, as the narrowest vector registers have no least or greatest.
    constexpr int lanes = 4;
    // Shifted this far, a lane is all ones where it was below zero, and nothing elsewhere.
    constexpr int sign_bit = 31;
    const __m128i last_texel = _mm_set1_epi32(edge);
    const __m128i counted_from = _mm_set1_epi32(from);
    const __m128i four_steps = _mm_set1_epi32(step_32 * lanes);
    __m128i point =
        _mm_add_epi32(_mm_set1_epi32(first_32), _mm_setr_epi32(0, step_32, step_32 * 2, step_32 * 3));
    for (; at + lanes <= count; at += lanes) {
        __m128i texel = _mm_srai_epi32(point, fixed_bits);
        texel = _mm_andnot_si128(_mm_srai_epi32(texel, sign_bit), texel);
        const __m128i beyond = _mm_cmpgt_epi32(texel, last_texel);
        texel = _mm_or_si128(_mm_andnot_si128(beyond, texel), _mm_and_si128(beyond, last_texel));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(into + at), _mm_sub_epi32(texel, counted_from));
        point = _mm_add_epi32(point, four_steps);
    }
#endif
    for (; at < count; ++at) into[at] = std::clamp((first_32 + step_32 * at) >> fixed_bits, 0, edge) - from;
}

/// A box of texels: the first column and row, and one past the last.
struct texel_box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool holds(std::int64_t column, std::int64_t row) const {
        return column >= left && column < right && row >= top && row < bottom;
    }
};

/// The texels of `source` that the pixels within `columns` and `rows` can read through `back`: those
/// between the points of the pixels' outer corners, and one more each way for the rounding of their centres.
texel_box reached(const way_back& back, const pixel_view& source, band columns, band rows) {
    std::array<std::int64_t, 2> low{INT64_MAX, INT64_MAX};
    std::array<std::int64_t, 2> high{INT64_MIN, INT64_MIN};
    for (const int x : {columns.top, columns.bottom})
        for (const int y : {rows.top, rows.bottom})
            for (std::size_t axis = 0; axis < back.size(); ++axis) {
                const std::int64_t at =
                    std::int64_t{back[axis][0]} * x + std::int64_t{back[axis][1]} * y + back[axis][2];
                low[axis] = std::min(low[axis], at);
                high[axis] = std::max(high[axis], at);
            }
    const auto bound = [](std::int64_t at, int size) {
        return static_cast<int>(std::clamp<std::int64_t>(at, 0, size));
    };
    return {bound((low[0] >> fixed_bits) - 1, source.width), bound((low[1] >> fixed_bits) - 1, source.height),
            bound((high[0] >> fixed_bits) + 2, source.width),
            bound((high[1] >> fixed_bits) + 2, source.height)};
}

/// A turned picture, nearest texels only, clear beyond its edges: the point of each pixel's centre steps
/// along both axes of the picture at once.
void draw_turned(const scaled_picture& picture, const pixel_view& target, band columns, band rows,
                 scaled_loop loop) {
    const way_back& back = picture.back;
    const pixel_view& source = picture.source;
    const int count = columns.bottom - columns.top;
    thread_local std::vector<std::uint32_t> sampled;
    thread_local std::vector<std::uint32_t> close_together;
    sampled.resize(static_cast<std::size_t>(count));
    const std::uint32_t opaque = picture.opaque_target ? 0xFF000000U : 0;
    // Each pixel of a turned row reads another row of the picture, and on an atlas page those lie a page's
    // width apart, a power of two, so that they crowd onto the same few sets of the cache and push each other
    // out. So the texels that the pixels reach are first copied close together, where they are no more than
    // the pixels drawn from them.
    const texel_box box = reached(back, source, columns, rows);
    const bool tinted = picture.tint != rt::white;
    const std::uint32_t* texels = source.pixels;
    std::ptrdiff_t stride = source.stride;
    if (static_cast<std::int64_t>(box.width()) * box.height() <=
        2 * static_cast<std::int64_t>(count) * (rows.bottom - rows.top)) {
        close_together.resize(static_cast<std::size_t>(box.width()) * box.height());
        for (int row = box.top; row < box.bottom; ++row)
            std::copy_n(source.row(row) + box.left, box.width(),
                        close_together.begin() + static_cast<std::ptrdiff_t>(row - box.top) * box.width());
        texels = close_together.data();
        stride = box.width();
    } else if (box.width() > 0 && box.height() > 0) {
        texels = source.row(box.top) + box.left;
    }
    for (int y = rows.top; y < rows.bottom; ++y) {
        // As the compositing library works out the centre of the row's first pixel, in 16.16 fixed point.
        const auto start = [&](const std::array<std::int32_t, 3>& axis) {
            const std::int64_t whole =
                std::int64_t{axis[0]} * columns.top + std::int64_t{axis[1]} * y + axis[2];
            const std::int64_t halves = (std::int64_t{axis[0]} + axis[1]) * fixed_half;
            return whole + ((halves + fixed_half) >> fixed_bits);
        };
        std::int64_t across = start(back[0]);
        std::int64_t down = start(back[1]);
        if (loop == scaled_loop::avx2 && holds_in_32_bits(across - fixed_hair, back[0][0], count) &&
            holds_in_32_bits(down - fixed_hair, back[1][0], count)) {
            const avx2::turned_row turned{.texels = texels,
                                          .stride = static_cast<int>(stride),
                                          .box = {box.left, box.top, box.right, box.bottom},
                                          .across = static_cast<std::int32_t>(across - fixed_hair),
                                          .down = static_cast<std::int32_t>(down - fixed_hair),
                                          .step_across = back[0][0],
                                          .step_down = back[1][0]};
            avx2::blend_turned_row(turned, count, row_blend_of(picture, opaque), target.row(y) + columns.top);
            continue;
        }
        for (std::uint32_t& texel : sampled) {
            const std::int64_t column = (across - fixed_hair) >> fixed_bits;
            const std::int64_t row = (down - fixed_hair) >> fixed_bits;
            texel = box.holds(column, row) ? texels[(row - box.top) * stride + (column - box.left)] : 0;
            across += back[0][0];
            down += back[1][0];
        }
        if (loop == scaled_loop::avx2) {
            avx2::blend_row(sampled.data(), nullptr, count, count, row_blend_of(picture, opaque),
                            target.row(y) + columns.top);
            continue;
        }
        if (tinted) tint_texels(sampled.data(), sampled.data(), count, picture.tint);
        blend_nearest(
            picture, count, [&](int column) { return sampled[static_cast<std::size_t>(column)]; }, opaque,
            target.row(y) + columns.top, loop);
    }
}

/// What `draw_rows` works out for a quad before it blends its rows.
struct rows_kept {
    std::vector<int> firsts;
    std::vector<int> seconds;
    std::vector<std::uint32_t> weights;
    std::vector<std::int16_t> mixed;
    std::vector<std::uint32_t> smoothed;
    std::vector<std::uint32_t> tinted_rows;
    std::vector<const std::uint32_t*> texel_rows;
};

/// The texels of a picture's row that each column of a quad reads, counted from the lowest that any reads.
struct row_reads {
    columns_read read;
    int lowest = 0;
    int span = 0; ///< From the lowest texel read to the highest.
};

/// Works out which texels each of `columns` reads, into `kept`.
row_reads find_row_reads(const scaled_picture& picture, band columns, rows_kept& kept) {
    const way_back& back = picture.back;
    const int width = picture.source.width;
    const int count = columns.bottom - columns.top;
    std::vector<int>& firsts = kept.firsts;
    std::vector<int>& seconds = kept.seconds;
    std::vector<std::uint32_t>& weights = kept.weights;
    // Only ever grown, so that a quad no wider than the last clears nothing.
    grow_to(firsts, count);
    const std::int64_t across_start = sampled_at(back[0][0], back[0][2], columns.top);
    int lowest = width;
    int highest = 0;
    if (picture.smooth) {
        grow_to(seconds, count);
        grow_to(weights, count);
        for (int column = 0; column < count; ++column) {
            const neighbours sampled =
                around(across_start + static_cast<std::int64_t>(column) * back[0][0], true, width);
            firsts[static_cast<std::size_t>(column)] = sampled.first;
            seconds[static_cast<std::size_t>(column)] = sampled.second;
            weights[static_cast<std::size_t>(column)] =
                static_cast<std::uint32_t>(sampled.weight) << 16 |
                static_cast<std::uint32_t>(weight_steps - sampled.weight);
            lowest = std::min(lowest, sampled.first);
            highest = std::max(highest, sampled.second);
        }
        for (int column = 0; column < count; ++column) {
            firsts[static_cast<std::size_t>(column)] -= lowest;
            seconds[static_cast<std::size_t>(column)] -= lowest;
        }
    } else {
        // Sampled nearest, the columns read only their first texel, and they step one way: the first and
        // the last column read the lowest and the highest.
        const auto nearest = [&](int column) {
            return around(across_start + static_cast<std::int64_t>(column) * back[0][0], false, width).first;
        };
        lowest = std::min(nearest(0), nearest(count - 1));
        highest = std::max(nearest(0), nearest(count - 1));
        nearest_texels(across_start, back[0][0], count, width, lowest, firsts.data());
    }
    return {.read = {firsts.data(), seconds.data(), weights.data()},
            .lowest = lowest,
            .span = highest - lowest + 1};
}

/// An upright picture's rows to be drawn, with what is worked out for them all once.
struct upright_rows {
    const scaled_picture& picture;
    const pixel_view& target;
    band columns;
    band rows;
    scaled_loop loop;
    row_reads reads;
    std::uint32_t opaque = 0;    ///< Set in every pixel drawn where the target's alpha is not kept.
    std::int64_t down_start = 0; ///< Where the first row samples the picture.

    int count() const { return columns.bottom - columns.top; }
    /// Where row `y` of the target samples the picture.
    std::int64_t down_at(int y) const {
        return down_start + static_cast<std::int64_t>(y - rows.top) * picture.back[1][1];
    }
};

/// Sampled nearest, the widest loop takes all the rows in one go, each from its row of texels: a particle's
/// rows are few and short, and set up once they cost less.
void draw_nearest_rows_at_once(upright_rows drawn, rows_kept& kept) {
    const band rows = drawn.rows;
    const int height = rows.bottom - rows.top;
    std::vector<const std::uint32_t*>& texel_rows = kept.texel_rows;
    grow_to(texel_rows, height);
    // Each row's nearest texels found as `around` picks them, straight into the row's first: a particle has
    // few rows. The page is read from a copy of its own, as through the picture the stores of the rows might
    // have changed it, for all the compiler knows.
    const pixel_view page = drawn.picture.source;
    const std::int64_t step = drawn.picture.back[1][1];
    std::int64_t at = drawn.down_start;
    for (int row = 0; row < height; ++row, at += step)
        texel_rows[static_cast<std::size_t>(row)] =
            page.row(around(at, false, page.height).first) + drawn.reads.lowest;
    avx2::blend_rows(texel_rows.data(), drawn.reads.read.first, drawn.reads.span, drawn.count(), height,
                     row_blend_of(drawn.picture, drawn.opaque),
                     drawn.target.row(rows.top) + drawn.columns.top, drawn.target.stride);
}

/// Sampled nearest, a row at a time.
void draw_nearest_rows(upright_rows drawn, rows_kept& kept) {
    const scaled_picture& picture = drawn.picture;
    const pixel_view& source = picture.source;
    const int count = drawn.count();
    const bool tinted = picture.tint != rt::white;
    std::vector<std::uint32_t>& tinted_rows = kept.tinted_rows;
    // Tinted, a row's texels are read and tinted first, each column's own: the same texels as a tinted
    // copy of the picture, without the copy.
    if (tinted) grow_to(tinted_rows, count);
    int copied_from = -1; ///< The texel row that the row above was made of, where it replaced the target's.
    for (int y = drawn.rows.top; y < drawn.rows.bottom; ++y) {
        const neighbours down = around(drawn.down_at(y), false, source.height);
        std::uint32_t* into = drawn.target.row(y) + drawn.columns.top;
        const std::uint32_t* texels = source.row(down.first) + drawn.reads.lowest;
        const int* reads = drawn.reads.read.first;
        // The widest loop tints the texels as it reads them.
        if (tinted && drawn.loop != scaled_loop::avx2) {
            for (int column = 0; column < count; ++column)
                tinted_rows[static_cast<std::size_t>(column)] = texels[reads[column]];
            tint_texels(tinted_rows.data(), tinted_rows.data(), count, picture.tint);
            texels = tinted_rows.data();
            reads = nullptr;
        }
        const auto texel_of = [&](int column) { return texels[reads != nullptr ? reads[column] : column]; };
        if (picture.blend == scaled_blend::replace && picture.alpha == 255) {
            // A scaled background: each pixel its nearest texel, as it is, so that a row made of the same
            // texels as the row above is that row again.
            if (down.first == copied_from) {
                std::copy_n(drawn.target.row(y - 1) + drawn.columns.top, count, into);
                continue;
            }
            copied_from = down.first;
            if (drawn.loop == scaled_loop::avx2)
                avx2::blend_row(texels, reads, reads != nullptr ? drawn.reads.span : count, count,
                                row_blend_of(picture, drawn.opaque), into);
            else
                for (int column = 0; column < count; ++column) into[column] = texel_of(column) | drawn.opaque;
            continue;
        }
        if (drawn.loop == scaled_loop::avx2) {
            avx2::blend_row(texels, reads, reads != nullptr ? drawn.reads.span : count, count,
                            row_blend_of(picture, drawn.opaque), into);
            continue;
        }
        blend_nearest(picture, count, texel_of, drawn.opaque, into, drawn.loop);
    }
}

/// Smoothed, a row at a time: each row's two rows of texels mixed once, then each column's pair of them.
void draw_smoothed_rows(upright_rows drawn, rows_kept& kept) {
    const scaled_picture& picture = drawn.picture;
    const pixel_view& source = picture.source;
    const columns_read& read = drawn.reads.read;
    const int span = drawn.reads.span;
    const int count = drawn.count();
    std::vector<std::int16_t>& mixed = kept.mixed;
    // The texels that the columns read, mixed once for each row: fewer than the pixels, or as many.
    mixed.resize(static_cast<std::size_t>(span) * 4);
#if defined(__SSE2__)
    // Two smoothed columns of the row mixed last, or false where all that they read was clear.
    const auto smoothed_pair = [&](int first, int second, __m128i& channels) {
        const auto at = [&](const int* offsets, int column) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(
                mixed.data() + static_cast<std::ptrdiff_t>(offsets[column]) * 4));
        };
        const auto weighed = [&](int column, __m128i left, __m128i right) {
            return _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(left, right),
                                                 _mm_set1_epi32(static_cast<int>(read.weights[column]))),
                                  2 * weight_bits);
        };
        const __m128i first_left = at(read.first, first);
        const __m128i first_right = at(read.second, first);
        const __m128i second_left = at(read.first, second);
        const __m128i second_right = at(read.second, second);
        const __m128i touched =
            _mm_or_si128(_mm_or_si128(first_left, first_right), _mm_or_si128(second_left, second_right));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(touched, _mm_setzero_si128())) == 0xFFFF) return false;
        channels = _mm_packs_epi32(weighed(first, first_left, first_right),
                                   weighed(second, second_left, second_right));
        return true;
    };
#endif
    const bool tinted = picture.tint != rt::white;
    std::vector<std::uint32_t>& tinted_rows = kept.tinted_rows;
    // Tinted, both rows that are mixed are read and tinted first: the same texels as a tinted copy of the
    // picture, without the copy.
    if (tinted) grow_to(tinted_rows, 2 * span);
    for (int y = drawn.rows.top; y < drawn.rows.bottom; ++y) {
        const neighbours down = around(drawn.down_at(y), true, source.height);
        std::uint32_t* into = drawn.target.row(y) + drawn.columns.top;
        const std::uint32_t* texels = source.row(down.first) + drawn.reads.lowest;
        const std::uint32_t* lower = source.row(down.second) + drawn.reads.lowest;
        if (tinted) {
            tint_texels(texels, tinted_rows.data(), span, picture.tint);
            tint_texels(lower, tinted_rows.data() + span, span, picture.tint);
            texels = tinted_rows.data();
            lower = tinted_rows.data() + span;
        }
        mix_rows(reinterpret_cast<const std::uint8_t*>(texels), reinterpret_cast<const std::uint8_t*>(lower),
                 down.weight, mixed, drawn.loop);
#if defined(__SSE2__)
        if (drawn.loop == scaled_loop::avx2) {
            // Each column's texel, smoothed, in a row of its own for the widest loop to blend.
            std::vector<std::uint32_t>& smoothed = kept.smoothed;
            grow_to(smoothed, count);
            for (int column = 0; column < count; column += 2) {
                const bool pair = column + 1 < count;
                __m128i channels = _mm_setzero_si128();
                smoothed_pair(column, pair ? column + 1 : column, channels);
                const __m128i texel = _mm_packus_epi16(channels, _mm_setzero_si128());
                std::uint32_t* at = smoothed.data() + column;
                if (pair)
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), texel);
                else
                    *at = static_cast<std::uint32_t>(_mm_cvtsi128_si32(texel));
            }
            avx2::blend_row(smoothed.data(), nullptr, count, count,
                            row_blend_of(picture, drawn.opaque, false), into);
            continue;
        }
#endif
        blend_row(
            picture, count, [&](int column) { return mixed_sample(mixed.data(), read, column); },
#if defined(__SSE2__)
            smoothed_pair,
#else
            nullptr,
#endif
            drawn.opaque, into, drawn.loop);
    }
}

/// An upright picture, either side perhaps mirrored: each column's texels and weights are worked out once
/// for the whole quad, then its rows are blended by one of the ways above.
void draw_rows(const scaled_picture& picture, const pixel_view& target, band columns, band rows,
               scaled_loop loop) {
    // Worked out once for the whole quad, and read by every row; a drawing thread keeps its own, found
    // once a quad.
    thread_local rows_kept kept;
    const upright_rows drawn{.picture = picture,
                             .target = target,
                             .columns = columns,
                             .rows = rows,
                             .loop = loop,
                             .reads = find_row_reads(picture, columns, kept),
                             .opaque = picture.opaque_target ? 0xFF000000U : 0,
                             .down_start = sampled_at(picture.back[1][1], picture.back[1][2], rows.top)};
    if (picture.smooth)
        draw_smoothed_rows(drawn, kept);
    else if (loop == scaled_loop::avx2 && !(picture.blend == scaled_blend::replace && picture.alpha == 255))
        draw_nearest_rows_at_once(drawn, kept);
    else
        draw_nearest_rows(drawn, kept);
}

} // namespace

std::vector<scaled_loop> scaled_loops_here() {
    std::vector<scaled_loop> here;
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
    if (avx2::built() && __builtin_cpu_supports("avx2") != 0) here.push_back(scaled_loop::avx2);
#endif
#if defined(__SSE2__)
    here.push_back(scaled_loop::sse2);
#endif
    here.push_back(scaled_loop::plain);
    return here;
}

namespace {

/// The best loop that the processor has, found once.
scaled_loop best_loop() {
    static const scaled_loop best = scaled_loops_here().front();
    return best;
}

} // namespace

std::optional<way_back> way_back_of(rt::vec2 corner, rt::vec2 across, rt::vec2 down) {
    const double determinant = across.x * down.y - down.x * across.y;
    if (determinant == 0) return std::nullopt;
    const double along_x = down.y / determinant;
    const double along_y = -down.x / determinant;
    const double down_x = -across.y / determinant;
    const double down_y = across.x / determinant;
    const std::array<std::array<double, 3>, 2> real{{
        {along_x, along_y, -(along_x * corner.x + along_y * corner.y)},
        {down_x, down_y, -(down_x * corner.x + down_y * corner.y)},
    }};
    way_back fixed{};
    for (std::size_t row = 0; row < real.size(); ++row) {
        for (std::size_t column = 0; column < real[row].size(); ++column) {
            if (std::abs(real[row][column]) > fixed_bound) return std::nullopt;
            fixed[row][column] = to_fixed(real[row][column]);
        }
        // Nearest sampling takes the texel a hair before a point, OpenGL the one on it: a hair on lands on
        // edges as OpenGL does.
        fixed[row][2] += fixed_hair;
    }
    return fixed;
}

std::optional<way_back> upright_way_back_of(rt::vec2 corner, double across, double down) {
    // The general form's terms of the steps that are nothing are nothing, or nothing's negative, which
    // rounds to the same whole numbers.
    const double determinant = across * down;
    if (determinant == 0) return std::nullopt;
    const double along_x = down / determinant;
    const double down_y = across / determinant;
    const std::array<double, 4> real{along_x, -(along_x * corner.x), down_y, -(down_y * corner.y)};
    if (std::any_of(real.begin(), real.end(), [](double value) { return std::abs(value) > fixed_bound; }))
        return std::nullopt;
    return way_back{{{to_fixed(real[0]), 0, to_fixed(real[1]) + static_cast<std::int32_t>(fixed_hair)},
                     {0, to_fixed(real[2]), to_fixed(real[3]) + static_cast<std::int32_t>(fixed_hair)}}};
}

bool is_upright(const way_back& back) {
    return back[0][1] == 0 && back[1][0] == 0;
}

void draw_scaled(const scaled_picture& picture, const pixel_view& target, band columns, band rows,
                 scaled_loop loop) {
    if (columns.top >= columns.bottom || rows.top >= rows.bottom || picture.source.empty()) return;
    if (loop == scaled_loop::best) loop = best_loop();
    if (is_upright(picture.back))
        draw_rows(picture, target, columns, rows, loop);
    else if (!picture.smooth)
        draw_turned(picture, target, columns, rows, loop);
}

} // namespace platform
