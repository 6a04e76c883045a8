#pragma once

#include "runtime/drawing/colour.h"
#include "runtime/files/ids.h"
#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo {

/// One kind of bar. Lengths are view pixels, measured from the first pip's origin.
struct pip_bar_look {
    rt::sprite_id pip; ///< Its first picture lies under the filling, its second over it.
    rt::sprite_id cap;
    double fill_top = 0;
    double fill_bottom = 0;
    rt::colour fill;
    rt::colour trail;
    double pip_width = 7;
    double cap_depth = 3; ///< The filling of a full bar reaches this far into the cap.
};

/// A row of pips with a filling, as it is to be drawn in this frame.
struct pip_bar {
    const pip_bar_look& look;
    rt::vec2 origin; ///< In the pixels of the target.
    rt::vec2 scale;  ///< A negative x makes the bar grow to the left.
    int pips = 0;
    double fill_length = 0;
    double trail_length = 0; ///< Of what was lost a moment ago.

    double full_length() const { return look.pip_width * pips + look.cap_depth; }
    void draw(rt::canvas& target) const;
};

/// Moves a trail one frame toward `level`; both are fractions of a bar. A rise shows at once.
/// Gives the fraction to draw, which is 0 when nothing trails.
double advance_trail(double& trail, double level, double speed);

} // namespace nilo
