#pragma once

#include "game/enemies/enemy.h"

namespace nilo {

/// The dreamer's first opponent. Its position is the hook that it swings from.
class ao_bed_punchingbag_untracked final : public enemy {
public:
    static constexpr rt::kind class_kind{"ao_bed_punchingbag_untracked", &kickable_enemies};

    ao_bed_punchingbag_untracked();

private:
    rt::vec2 centre() const override;
    rt::vec2 drop_point() const override;
    void on_hit(const attack& blow) override;
    void on_animation_end() override { play(row().sprite); }
    void on_step() override;
    void on_death() override;
    void on_draw(rt::canvas& target) override;

    // In degrees a frame.
    double angle_speed_ = 0;
    double max_speed_ = 0;
    int angle_dir_ = 1; ///< The side that it is swinging out to, or back from.
};

} // namespace nilo
