#pragma once

#include "game/actor.h"

namespace nilo {

class pc_all_nilo;

/// The end of the prologue. It waits unseen until the dreamer has walked past, and then it cannot be dodged.
class ao_bed_comabus final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_bed_comabus"};

private:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& target) override;

    void set_off();
    void swerve_after(const pc_all_nilo& player);
    void approach(pc_all_nilo& player);
    void brake();
    void end_prologue();

    bool triggered_ = false;
    bool jump_ = false; ///< It has startled the dreamer.
    bool lethal_ = false;
    int steering_offset_ = 0;
    int move_dir_ = 1;
    double bus_alpha_ = 0; ///< Of the body; `alpha` is that of the headlights.
    double move_speed_ = 0;
};

} // namespace nilo
