#pragma once

#include "game/progression/pickups/light_beam.h"
#include "game/progression/pickups/pickup.h"
#include "ids/art_pickups.h"

namespace nilo {

inline constexpr pickup_row placed_orb{.kind = pickup_kind("ao_all_rainboworb_spawner"),
                                       .origin = pickup_origin::placed,
                                       .sprite = spr::ao_all_rainboworb};
inline constexpr pickup_row dropped_orb{.kind = pickup_kind("ao_all_rainboworb_untracked"),
                                        .origin = pickup_origin::dropped,
                                        .sprite = spr::ao_all_rainboworb,
                                        .wait_timer = 1};

/// Makes the dreamer invincible for a while. It calls from afar with a rainbow beam and four sparkles.
class rainbow_orb final : public ao_pickup_parent {
public:
    explicit rainbow_orb(const pickup_row& row) : ao_pickup_parent(row) {}

private:
    /// A copy of the orb that drifts outward as it fades, within its own quarter of the circle.
    struct sparkle {
        int quarter;
        double alpha;
        double angle = 0;

        void aim(rt::random_source& random);
    };

    void on_create() override;
    void on_draw(rt::canvas& target) override;
    void take_effect(pc_all_nilo& player) override;
    void draw_card(rt::canvas& target) const override;
    void step_waiting() override;
    void step_flight(pc_all_nilo& player) override;
    void step_card(const pc_all_nilo& player) override;
    void step_fade() override;
    bool lingers() const override { return true; }
    void after_card() override;

    void step_sparkles();

    std::array<sparkle, 4> sparkles_{{{0, 0.72}, {1, 0.96}, {2, 0.48}, {3, 0.24}}};
    light_beam beam_;
};

} // namespace nilo
