#pragma once

#include "platform/drawing/cpu/cpu_fill.h"
#include "runtime/geometry.h"

#include <cstddef>
#include <cstdint>

// Writing many pixels at once: the window's, which only the display reads again and so are written past the
// cache, the game image doubled into it, and a layer's clear.
namespace platform {

/// Copies the texels `from` of `source`, each made a square of `times` pixels, to `target` with their top
/// left at `corner`, within the `columns` and `rows` given (as a band: first, then one past the last).
void copy_enlarged(const pixel_view& source, const rt::rect& from, int times, rt::vec2 corner,
                   const pixel_view& target, band columns, band rows);

/// Fills `count` pixels with `value` without reading their lines into the cache first, as an ordinary
/// store would: for the window's, which only the display reads again.
void fill_past_the_cache(std::uint32_t* into, std::size_t count, std::uint32_t value);

/// Fills `count` pixels with `value`, four at a time: a layer's clear, which is drawn over again at once.
void fill_pixels(std::uint32_t* into, std::size_t count, std::uint32_t value);

/// Makes what was written past the cache seen by other threads, before they are told that it is done.
void finish_writing_past_the_cache();

} // namespace platform
