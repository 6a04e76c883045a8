#include "game/enemies/enemy.h"
#include "game/enemies/wat/wat_enemies.h"
#include "ids/art_psy_enemies.h"

#include <cmath>

namespace nilo::wat {
namespace {

constexpr double launch = -18;
constexpr double gravity = 0.3;
constexpr double fastest_fall = 4 * -launch;
/// It leaps out of the depth this far below the dreamer, and falls back to it.
constexpr double depth_below = 400;
constexpr int nearest_side = 100;
constexpr int farthest_extra = 100;
/// How much of its vertical speed, short of the launch speed, carries it sideways.
constexpr double drift_share = 0.3;

constexpr double spin = 1.8;
constexpr double launch_angle = 90;
constexpr double spin_limit = 450;
constexpr double tumble_drag = 0.1;

/// Like the cat's creatures, it is weak to `nor` attacks and drops the cat's dream's items.
constexpr enemy_row fish_row{
    .sprite = spr::ao_wat_flyingfish,
    .cr_value = 2,
    .hp_base = 40,
    .box = {-24, 24, -44, 44},
    .ele_weakness = element::nor,
    .ele_type = "psy",
    .fade = {.step = 0},
    .pushable = true,
    .ignores_tiles = true,
    .reaction = {
        .hop = -6, .speed = 8, .turn = reaction_rule::turning::none, .plain = reaction_rule::shove::none}};

/// A fish of the water dream that never swims where it can be seen for long: once it has seen the dreamer it
/// leaps again and again out of the depth below them, from one side over their head to the other, spinning,
/// and falls back to be thrown again. A knockback sends it tumbling away for the rest of that leap.
class wat_fish final : public enemy {
public:
    explicit wat_fish(const enemy_variant& variant) : enemy(fish_row, variant) {}

private:
    void act() override {
        if (asleep) return;
        if (!jumping_) {
            place_leap();
            return;
        }
        if (knockback) {
            angle -= facing() * spin;
            tumble();
        } else {
            if (facing() * angle > -spin_limit) angle -= facing() * spin;
            x += facing() * -std::floor(drift_share * (std::abs(jump_speed) + launch));
        }
        if (jump_speed < 0 || y < player_position().y + depth_below) {
            y += std::floor(jump_speed);
            if (jump_speed < fastest_fall) jump_speed += gravity;
        } else {
            jumping_ = knockback = false;
        }
    }

    /// Beside the dreamer, below them, and facing the way that it will cross.
    void place_leap() {
        const int from_left = random().integer(0, 1) == 0 ? -1 : 1;
        face(from_left);
        const rt::vec2 dreamer = player_position();
        x = dreamer.x - from_left * (nearest_side + random().integer(0, farthest_extra));
        y = dreamer.y + depth_below;
        angle = from_left * launch_angle;
        jump_speed = launch;
        jumping_ = true;
    }

    void tumble() {
        if (run_speed > 0) {
            x += std::floor(run_speed);
            run_speed -= tumble_drag;
        } else {
            x += std::ceil(run_speed);
            if (run_speed < 0) run_speed += tumble_drag;
        }
    }

    bool jumping_ = false;
};

} // namespace

void register_flying_fish(rt::registry& kinds) {
    flying_fish.add_to<wat_fish>(kinds);
}

} // namespace nilo::wat
