#pragma once

#include "runtime/colour.h"
#include "runtime/geometry.h"

#include <string>
#include <vector>

namespace platform {

struct screenshot {
    int width = 0;
    int height = 0;
    std::vector<rt::colour> pixels; ///< Top row first.

    /// Reads the bound framebuffer.
    static screenshot take(rt::vec2 size, bool bottom_up);

    rt::colour at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    /// Throws `device_error` when the file can't be written.
    void save_png(const std::string& path) const;
};

} // namespace platform
