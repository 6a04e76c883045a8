#pragma once

#include "runtime/geometry.h"

#include <array>

namespace rt {
class canvas;
}

namespace nilo {

/// The blue afterimages that follow the dreamer at dash speed.
class ghost_trail {
public:
    /// Records the position while `speeding`; afterwards the ghosts close in on it and fade.
    void update(rt::vec2 position, bool speeding);
    void shift(rt::vec2 by);
    /// Stamps the figure that was painted around `anchor` on the shared surface.
    void draw(rt::canvas& target, rt::vec2 anchor) const;

    int size() const { return filled_; }
    /// Entry 0 is the oldest.
    rt::vec2 operator[](int entry) const { return places_[static_cast<std::size_t>(entry)]; }

private:
    static constexpr int capacity = 7;
    static constexpr double full_alpha = 0.7;

    void record(rt::vec2 position);

    std::array<rt::vec2, capacity> places_{};
    int filled_ = 0;
    double alpha_ = full_alpha;
};

} // namespace nilo
