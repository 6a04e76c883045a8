#pragma once

#include "runtime/drawing/colour.h"
#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo {

/// The streak of fire behind something in flight: the outer colour at the full length, and the inner one
/// over it at half that length.
struct fire_streak {
    double width; ///< The gradient's horizontal scale.
    rt::colour outer;
    rt::colour inner;

    /// Laid at `at` along `heading`; `length` is the gradient's vertical scale.
    void draw(rt::canvas& target, rt::vec2 at, double heading, double length, double alpha) const;
};

} // namespace nilo
