#pragma once

#include "game/actor.h"

namespace nilo {

/// Teaches the thought cast: the first mana spent in its room calls the conscience and opens the way.
class ao_bed_painting final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_bed_painting"};

private:
    enum timer { summoning };

    void on_create() override;
    void on_end_step() override;
    void on_timer(int slot) override;
    void on_draw(rt::canvas& target) override;

    void swing();

    bool passage_ = false;
    double current_mana_ = 0; ///< The most that it has seen.
    int angle_dir_ = 1;
};

} // namespace nilo
