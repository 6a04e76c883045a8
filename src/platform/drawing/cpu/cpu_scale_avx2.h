#pragma once

#include "platform/drawing/cpu/cpu_scale.h"

#include <cstddef>
#include <cstdint>

// The blending of resampled rows in 256-bit registers, eight pixels at a time. Its unit is built for
// processors with AVX2 and only ever called where the processor has them (`scaled_loop::avx2`), so it
// calls nothing that another unit might share a copy of: the linker could hand that copy, with its wider
// instructions, to every caller.
namespace platform::avx2 {

/// Whether the unit was built with the wider registers at all, which it is only for x86 processors.
bool built();

/// How a row is blended: the whole picture's alpha, the blend, the bits of the target kept opaque, and the
/// tint that scales each texel's colours as it is read (0xRRGGBB; white keeps them).
struct row_blend {
    int alpha = 255;
    scaled_blend blend = scaled_blend::over;
    std::uint32_t opaque = 0;
    std::uint32_t tint = 0xFFFFFF;
};

/// Blends `count` texels over the pixels `into`: column `i` reads `texels[columns[i]]`, or `texels[i]`
/// where `columns` is null. `columns` only ever step one way, as an upright picture's do, and no more than
/// `span` texels are read from `texels`.
void blend_row(const std::uint32_t* texels, const int* columns, int span, int count, const row_blend& how,
               std::uint32_t* into);

/// The same for `rows` rows at once, the pixels of each `stride` after the last's: row `r` reads its texels
/// from `texel_rows[r]`, all through the same `columns`.
void blend_rows(const std::uint32_t* const* texel_rows, const int* columns, int span, int count, int rows,
                const row_blend& how, std::uint32_t* into, std::ptrdiff_t stride);

/// A row of a turned picture, sampled nearest: pixel `i` reads the texel whose column is
/// `(across + i * step_across) >> 16` and whose row is `(down + i * step_down) >> 16`, where it lies within
/// `box`, and is clear beyond. `texels` is the box's top left, its rows `stride` apart. Every point of the
/// row is held in 32 bits.
struct turned_row {
    const std::uint32_t* texels = nullptr;
    int stride = 0;
    struct {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    } box;
    std::int32_t across = 0;
    std::int32_t down = 0;
    std::int32_t step_across = 0;
    std::int32_t step_down = 0;
};

void blend_turned_row(const turned_row& row, int count, const row_blend& how, std::uint32_t* into);

} // namespace platform::avx2
