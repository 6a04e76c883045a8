#pragma once

#include "runtime/geometry.h"

namespace nilo {

/// The time left in a hover, which is also the brightness of the star that the dreamer hovers on.
struct hover_meter {
    rt::vec2 position{-1, -1}; ///< Where the dreamer last hovered.
    double alpha = 0;
    bool waning = false;

    void start(rt::vec2 at) { *this = {.position = at}; }
    /// One frame of hovering. False once the hover is used up.
    bool sustain(rt::vec2 at, double hover_time);
    /// One frame without a hover.
    void fade();
};

} // namespace nilo
