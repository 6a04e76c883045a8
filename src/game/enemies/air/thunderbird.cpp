#include "game/enemies/air/air_enemies.h"
#include "game/enemies/air/lightning.h"
#include "game/enemies/walker.h"
#include "ids/art_air_enemies.h"
#include "runtime/numbers.h"

namespace nilo::air {
namespace {

constexpr double run_max = 3;
constexpr double acceleration = 0.3;
constexpr double flap_speed = -4;
// It flaps sooner when it is too low, which keeps it at its height.
constexpr double flap_when_low = 5;
constexpr double flap_when_high = 6;
// Steps of 0.3 add up to a hair less than they should, and a flap that comes a frame late loses height.
constexpr double rounding_slack = 1e-9;

constexpr int shock_frames = 96;
constexpr rt::vec2 talons{16, 0};

constexpr enemy_row bird_row = zone_row(zone, {.sprite = spr::ao_air_thunderbird_flight,
                                               .cr_value = 1,
                                               .hp_base = 20,
                                               .box = {-32, 32, -32, 32},
                                               .pushable = true,
                                               .ignores_tiles = false,
                                               .reaction = {.hop = flap_speed,
                                                            .speed = 8,
                                                            .signed_speed = false,
                                                            .turn = reaction_rule::turning::from_player,
                                                            .plain = reaction_rule::shove::away}});

/// Patrols from wall to wall and drops lightning. It falls as a walker does, and flaps to stay up.
class thunderbird final : public walker {
public:
    explicit thunderbird(const enemy_variant& variant) : walker(bird_row, variant) {}

private:
    enum slot { shock = 0 };

    void set_up() override {
        jump_max = flap_speed;
        body.act_fallbelow = true;
        timers.arm(shock, shock_frames);
    }

    void act() override {
        if (timers.running(removal_timer)) return;
        if (knockback) {
            reel();
            return;
        }
        flap();
        // Waking first, it sets off in the step that brings it into view.
        wake_in_view();
        if (!asleep) patrol();
    }

    void flap() {
        if (jump_speed + rounding_slack >= (y > anchor.y ? flap_when_low : flap_when_high))
            jump_speed = flap_speed;
        if (fall()) jump_speed = flap_speed;
    }

    void patrol() {
        const bool rightward = run_speed > 0;
        const double step = tile_body::stride(run_speed);
        if (body.check_side((rightward ? body.right_bb : body.left_bb) + step)) {
            run_speed = 0;
            face(rightward ? -1 : 1);
        } else {
            x += step;
        }
        run_speed = rt::approach(run_speed, facing() * run_max, acceleration);
    }

    void reel() {
        if (fall()) run_speed = 0;
        body.walk_step(facing() * std::ceil(run_speed), {.grounded = false});
        run_speed -= acceleration;
        if (run_speed > 0) return;
        run_speed = jump_speed = 0;
        knockback = false;
    }

    void on_own_timer(int /*shock*/) override {
        timers.arm(shock, shock_frames);
        if (!active()) return;
        sound_off(snd::se_air_shock);
        play(spr::ao_air_thunderbird_shock);
    }

    void on_animation_end() override {
        if (sprite != spr::ao_air_thunderbird_shock) return;
        world().create<lightning>(ahead(talons), projectile_depth);
        play(spr::ao_air_thunderbird_flight);
    }
};

} // namespace

void register_thunderbirds(rt::registry& kinds) {
    thunderbirds.add_to<thunderbird>(kinds);
    kinds.add<lightning>();
}

} // namespace nilo::air
