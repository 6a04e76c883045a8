#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo {

/// Where the window opens and what its bars black out.
struct reveal_layout {
    rt::vec2 centre;
    /// The top left of the frame that the window opens into: the side bars go once its edges reach the
    /// frame's sides, the top and bottom bars once they reach its top.
    rt::vec2 frame_corner;
    rt::rect bars; ///< All that the bars cover while they stand.
};

/// The logo that rushes closer, ever faster, with whatever lies behind it seen as through a window.
class logo_reveal {
public:
    static constexpr double window_reach = 70; ///< From its middle, at scale 1.

    /// False once the logo has passed.
    bool step();
    /// Blacks out all of the bars' area that lies outside the window, and draws the logo.
    void draw(rt::canvas& target, const reveal_layout& layout, double alpha) const;

    /// From the middle of the window to its edges.
    double reach() const { return window_reach * portal_scaling_; }

private:
    int scaling_rate_ = 360; ///< Frames left.
    double portal_scaling_ = 0;
    int portal_value_ = 1; ///< The logo's brightness.
};

} // namespace nilo
