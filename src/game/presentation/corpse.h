#pragma once

#include "game/families/pa_parent.h"

namespace nilo {

/// What is left of an enemy or a vase: it lies for two seconds, then fades.
class ui_gui_corpse final : public pa_parent {
public:
    static constexpr rt::kind class_kind{"ui_gui_corpse", &pa_parent::class_kind};

private:
    enum slot { fading = 0 };

    void on_create() override;
    void on_timer(int fired) override;
};

/// Without a sprite nothing is left.
void leave_corpse(rt::world& world, rt::vec2 at, int depth, rt::sprite_id remains);

} // namespace nilo
