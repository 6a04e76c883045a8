#pragma once

#include "game/hub/machine.h"

namespace nilo {

/// Chooses the dream difficulty. In a nightmare it stays shut until the last dream is beaten.
class ao_bed_leveladjuster final : public machine {
public:
    static constexpr rt::kind class_kind{"ao_bed_leveladjuster", &ao_interaction_parent::class_kind};

    ao_bed_leveladjuster();

private:
    void on_create() override;
    void on_open() override { difficulty_ = stats().difficulty_tracked; }
    void on_hold_begins(button /*direction*/) override { move_speed_ = menu_delay; }
    bool may_step(button direction) const override;
    void step(button direction) override;
    int repeat_delay() const override { return move_speed_; }
    void on_accept() override;
    void on_cancel() override;
    void on_sinking() override;
    void on_draw(rt::canvas& target) override;
    void draw_content(rt::canvas& target) const override;

    void choose(int difficulty);

    int difficulty_ = 0; ///< At the opening.
    int move_speed_ = menu_delay;
    bool out_of_order_ = false;
};

} // namespace nilo
