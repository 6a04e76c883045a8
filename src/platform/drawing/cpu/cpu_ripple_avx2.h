#pragma once

#include "platform/drawing/cpu/cpu_fill.h"

#include <cstdint>

// The ripple over a picture drawn as it is, eight pixels at a time in 256-bit registers: where the sway takes
// each pixel, with the same sums in the same order as four at a time or one at a time, and the opaque texels
// that it lands on copied. Like cpu_scale_avx2.h, its unit is built for processors with AVX2, only ever
// called where the processor has them, and calls nothing that another unit might share a copy of.
namespace platform::avx2 {

/// Whether the unit was built with the wider registers, and the processor has them.
bool ripples_here();

/// A run of a row under the ripple: where its first pixel lies and how each next one steps, in texels (`u`,
/// `v`) and drawing coordinates (`x`, `y`), the ripple's centre, its sway by distance (see `sway_table` in
/// cpu_ripple.h), and the texels that it may read, as centres of the first and last.
struct ripple_run {
    float u = 0, v = 0, x = 0, y = 0;
    float step_u = 0, step_v = 0, step_x = 0, step_y = 0;
    float centre_x = 0, centre_y = 0;
    const float* sway = nullptr;
    int sway_steps = 0;
    float steps_per_pixel = 0;
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Where `length` pixels from `first` on read their texels.
void sway_run(const ripple_run& run, int first, int length, float* us, float* vs);

/// Copies the opaque texels at `us`, `vs` of `source` to `length` pixels, eight at a time, and leaves the
/// others in `texels`, zero where done. Says whether any but clear ones were left.
bool copy_opaque(const pixel_view& source, const float* us, const float* vs, int length,
                 std::uint32_t* pixels, std::uint32_t* texels);

} // namespace platform::avx2
