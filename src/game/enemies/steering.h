#pragma once

#include "runtime/geometry.h"

// The ways in which enemies turn and sway. Several kinds share each one, so that they all turn alike.
namespace nilo {

/// The heading, in degrees, one frame nearer to the direction from `from` to `to`: it turns by at most five
/// degrees. The heading is never wrapped into one turn of the circle; only differences are taken.
double turn_toward(double heading, rt::vec2 from, rt::vec2 to);

/// The whole pixels that `speed` along `heading` covers in one frame, each axis rounded.
rt::vec2 stride_along(double heading, double speed);

/// A value that sways between two bounds by a fixed step, resting for one frame at each end. A bob from -10
/// to 10 by 1 takes 42 frames; a pulse that starts outside its bounds moves toward them first.
struct triangle_wave {
    double low;
    double high;
    double step;
    double value = 0;
    int direction = 1; ///< 1 while it rises.

    /// One frame of swaying. Gives the change, 0 in a resting frame.
    double advance();
};

} // namespace nilo
