#pragma once

#include "game/families/pa_parent.h"

namespace nilo {

/// The picture of a thought or concept, swelling and fading behind the dreamer.
class ui_gui_splatteranchored final : public pa_parent {
public:
    static constexpr rt::kind class_kind{"ui_gui_splatteranchored", &pa_parent::class_kind};

    int anim_dir = 1; ///< -1 mirrors it.

private:
    void on_create() override;
    void on_timer(int fired) override;
    void on_end_step() override;
};

void show_anchored_icon(game& host, rt::sprite_id sprite, int frame, int facing = 1);
void show_thought_icon(game& host, thought which);

} // namespace nilo
