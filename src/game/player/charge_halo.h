#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo {

class game;

inline constexpr double charged_attack_at = 20;
inline constexpr double special_attack_at = 40;

/// The charge that builds up between attacks, with its hum and the halo that shows it.
class charge_halo {
public:
    /// One frame. Nothing builds while the attack button is held or the concept is too young to charge.
    void update(game& host, bool attack_held);
    /// Empties the charge.
    void discharge(game& host);
    /// Takes on the other halo's glow; its spin and pulse start afresh.
    void carry_glow(const charge_halo& from) { alpha_ = from.alpha_; }
    void draw(rt::canvas& target, rt::vec2 at) const;

private:
    void turn(double charge);

    double index_ = 0;
    double alpha_ = 0;
    double angle_ = 0;
    double scale_ = 1;
};

} // namespace nilo
