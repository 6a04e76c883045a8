#pragma once

#include "game/thoughts/spell.h"

namespace nilo {

/// A collected star that circles the dreamer until it strikes something dangerous.
class pa_tho_satellitestar final : public spell {
public:
    static constexpr rt::kind class_kind{"pa_tho_satellitestar", &attack::class_kind};

    pa_tho_satellitestar() : spell(class_kind, thought::satellite) {}

    /// Makes it whole again, even if it was fading.
    void refresh();

private:
    enum slot { fade_timer = 1, guard_timer };

    /// The oldest star keeps its place, and the others glide to theirs.
    static void space_evenly(const rt::world& world);

    void on_create() override;
    void on_timer(int fired) override;
    void on_end_step() override;
    void on_draw(rt::canvas& target) override;
    void strike();

    double radius_ = 2;
    // Degrees from straight below the dreamer.
    double theta_current_ = 0;
    double theta_target_ = 0;
};

} // namespace nilo
