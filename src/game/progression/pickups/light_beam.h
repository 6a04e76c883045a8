#pragma once

#include "runtime/drawing/colour.h"

#include <algorithm>

namespace rt {
class canvas;
}

namespace nilo {

struct common_record;

/// The shaft of light, through the whole view, that shows a prize from afar.
struct light_beam {
    static constexpr double full_halfwidth = 75;
    // How much it narrows in a frame.
    static constexpr double closing = 0.5;
    static constexpr double fading = 0.75; ///< Gone with a pickup that nobody took.

    double halfwidth = 0;

    bool shown() const { return halfwidth > 0; }
    bool full() const { return halfwidth >= full_halfwidth; }
    void widen(double by) { halfwidth = std::min(halfwidth + by, full_halfwidth); }
    void narrow(double by = closing) { halfwidth = std::max(halfwidth - by, 0.0); }

    void draw(rt::canvas& target, const common_record& common, double x, rt::colour tint = rt::white) const;
};

} // namespace nilo
