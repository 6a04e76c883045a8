#pragma once

#include "platform/cpu_scale.h"

#include <cstdint>

// The blending of resampled rows in 256-bit registers, eight pixels at a time. Its unit is built for
// processors with AVX2 and only ever called where the processor has them (`scaled_loop::avx2`), so it
// calls nothing that another unit might share a copy of: the linker could hand that copy, with its wider
// instructions, to every caller.
namespace platform::avx2 {

/// Whether the unit was built with the wider registers at all, which it is only for x86 processors.
bool built();

/// How a row is blended: the whole picture's alpha, the blend, and the bits of the target kept opaque.
struct row_blend {
    int alpha = 255;
    scaled_blend blend = scaled_blend::over;
    std::uint32_t opaque = 0;
};

/// Blends `count` texels over the pixels `into`: column `i` reads `texels[columns[i]]`, or `texels[i]`
/// where `columns` is null. `columns` only ever step one way, as an upright picture's do, and no more than
/// `span` texels are read from `texels`.
void blend_row(const std::uint32_t* texels, const int* columns, int span, int count, const row_blend& how,
               std::uint32_t* into);

} // namespace platform::avx2
