#pragma once

namespace rt {
class canvas;
}

namespace nilo {

/// Draws all the credits as one long page in the title's view, with the first line at `top`.
void draw_credits_page(rt::canvas& target, double top, double alpha);

} // namespace nilo
