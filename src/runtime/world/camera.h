#pragma once

#include "runtime/geometry.h"

namespace rt {

struct kind;

/// The part of the room that the game image shows.
struct camera {
    vec2 position; ///< The top left corner, in whole pixels.
    vec2 size{680, 540};
    vec2 border{340, 270};        ///< How near the view's edge the target may come.
    const kind* target = nullptr; ///< Its first instance is followed.

    rect view() const { return rect{0, 0, size.x, size.y}.moved(position); }
    /// Moves as little as it must to keep `point` inside the border, and never looks beyond `limits`.
    void keep_in_view(vec2 point, const rect& limits);
};

} // namespace rt
