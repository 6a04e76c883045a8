#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo {

enum class box_size {
    small, ///< For one line of the large font.
    large, ///< For one line of the doubled font.
    huge,  ///< For two lines and a bar.
};

/// A rounded box: a stretched middle between two end pieces, which stand outside `left` and `right`.
struct text_box {
    box_size size = box_size::small;
    double left = 0;
    double right = 0;
    double top = 0;
    double scale = 1;
    double alpha = 1;
    /// How far the middle reaches under the left and the right end, before scaling. The end pieces cover a
    /// pixel inside their own corners, so a middle that stops short of a corner by less than that still
    /// shows no seam.
    double middle_under_left = 1;
    double middle_under_right = 1;
};

void draw_text_box(rt::canvas& target, const text_box& box);

} // namespace nilo
