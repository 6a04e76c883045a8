#pragma once

#include "game/frontend/key_hints.h"
#include "game/input/pointer_zone.h"

namespace nilo {

/// The title itself: its art, the demo sign, the prompts and the two links.
class title_card {
public:
    explicit title_card(bool with_demo_sign) : with_demo_sign_(with_demo_sign) {}

    double title_alpha = 0;

    /// One frame of the demo sign's swelling and shrinking.
    void pulse();
    void draw(rt::canvas& target, const hint_context& hints, pointer_zone under_pointer) const;

private:
    void draw_plates(rt::canvas& target, control_method in_use) const;

    bool with_demo_sign_;
    double demo_scale_ = 1;
    bool swelling_ = true;
};

} // namespace nilo
