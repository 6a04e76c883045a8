#include "game/attacks/attack.h"
#include "game/attacks/families.h"
#include "ids/art_attacks.h"

namespace nilo {
namespace {

/// All that the everything concept has so far: a flash that finds every weakness. No key makes it yet.
class everything_flash final : public attack {
public:
    static constexpr rt::kind class_kind{"pa_all_everything_placeholder", &attack::class_kind};

private:
    static constexpr damage_rule damage{5, 9, attribute::intelligence};
    static constexpr int hit_period = 60;
    static constexpr int fade_timer = 1;
    static constexpr double fade_step = 0.04;

    void on_create() override {
        join_concept(concept_kind::everything, damage);
        // Its range is a basic wind shot's, which grows with the wind's level, not its own.
        set_damage(range_of(damage, data(), level_of(concept_kind::wind)));
        flinch_time = rt::timer_bank::off;
        sprite = spr::pa_phy_emptiness_aoe;
        hit_every(hit_period);
        fade_after(fade_timer, 1, fade_step);
    }
};

} // namespace

void add_everything_attacks(rt::registry& kinds) {
    kinds.add<everything_flash>();
}

} // namespace nilo
