#pragma once

#include "game/families/pa_parent.h"

namespace nilo {

/// Throws a reward of stars around a point, one every other frame.
class ui_gui_starfountain final : public pa_parent {
public:
    static constexpr rt::kind class_kind{"ui_gui_starfountain", &pa_parent::class_kind};
    static constexpr int usual_depth = 600;

    int total_stars = 1;
    /// The stars fly straight to the player. Already true where they would otherwise be out of reach.
    bool homing = false;

private:
    enum slot { emitting = 0 };

    void on_create() override;
    void on_timer(int fired) override;

    int current_stars_ = 0;
};

ui_gui_starfountain& shower_stars(rt::world& world, rt::vec2 at, int stars);

} // namespace nilo
