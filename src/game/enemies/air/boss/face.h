#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo::air {

/// The boss's expression, and the puppet of clouds that shows it.
struct clown_face {
    double hair_angle = -45;
    rt::vec2 eye_offset;
    int mouth_offset = 0; ///< Positive drops the chin and draws the cheeks in; negative widens the grin.

    /// Turns the eyes a little further toward something that lies at `offset` from the head.
    void glance_at(rt::vec2 offset);
    void draw(rt::canvas& target, rt::vec2 at) const;
};

} // namespace nilo::air
