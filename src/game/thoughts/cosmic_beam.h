#pragma once

#include "game/thoughts/spell.h"

namespace nilo {

/// A beam that sweeps up and down ahead of the dreamer. When the dreamer turns, it flies off and fires anew.
class pa_tho_cosmicbeam_projectile final : public spell {
public:
    static constexpr rt::kind class_kind{"pa_tho_cosmicbeam_projectile", &attack::class_kind};

    /// `fan_angle` sets it apart from the other beams of one cast.
    explicit pa_tho_cosmicbeam_projectile(double fan_angle = 0)
        : spell(class_kind, thought::cosmic), fan_angle_(fan_angle) {}

    /// Adds another cast's worth of life, and brings it back if it was leaving.
    void prolong();

private:
    static constexpr int life_timer = 1;

    void on_create() override;
    void on_timer(int fired) override;
    void on_step() override;
    void on_draw(rt::canvas& target) override;

    void fire();
    void aim();
    void stay_in_hand(const pc_all_nilo& dreamer);
    /// One frame of thinning and leaving. False once nothing is left.
    bool fly_off();
    rt::vec2 along(double distance) const;
    void draw_length(rt::canvas& target, rt::sprite_id cap, rt::sprite_id middle) const;

    double fan_angle_;
    double run_speed_ = 0;
    double sweep_speed_ = 0;
    double sweep_ = 0;  ///< Where on its ellipse the point that it aims at stands.
    double length_ = 0; ///< In lengths of its picture.
    bool refiring_ = false;
    rt::vec2 scroll_;
};

/// Fires a fan of beams, or prolongs those that run.
void cast_cosmic_beam(pc_all_nilo& player);

} // namespace nilo
