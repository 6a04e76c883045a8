#include "game/enemies/psy/psy_enemies.h"
#include "ids/art_psy_enemies.h"
#include "runtime/numbers.h"

namespace nilo::psy {
namespace {

constexpr double cruising = 3;
constexpr double flap = -6;
constexpr double half_flap = flap / 2;
constexpr double gravity = 0.3;
constexpr double fastest_fall = 4 * -flap;
constexpr double inertia = 0.3;
constexpr double knockback_drag = 0.2;
constexpr double waking_gap = 160;

constexpr enemy_row fly_row = zone_row(zone, {.sprite = spr::ao_psy_eyefly,
                                              .cr_value = 2,
                                              .hp_base = 40,
                                              .box = {-10, 20, -20, 20},
                                              .wakes = waking::by_own_rule,
                                              .pushable = true,
                                              .ignores_tiles = false,
                                              .reaction = thrown_back(-4, 7)});

/// A winged eye that stays up only by flapping: hard while it is at the dreamer's height or below, gently
/// above it, so that it swoops about that height. It picks its way only when it flaps: toward the dreamer, or
/// back to where it was made while it sleeps, and away from a wall that it is about to meet. Floors that can
/// be dropped through are air to it.
class eye_fly final : public enemy {
public:
    explicit eye_fly(const enemy_variant& variant) : enemy(fly_row, variant) {}

private:
    /// What its box would meet in this frame's step.
    struct contacts {
        bool above;
        bool below;
        bool left = false;
        bool right = false;
    };

    void set_up() override {
        body.act_fallbelow = true;
        face(random().integer(0, 1) == 0 ? -1 : 1);
    }

    void act() override {
        if (timers.running(removal_timer)) return;
        rise_ = tile_body::stride(jump_speed);
        stride_ = tile_body::stride(run_speed);
        contacts near{.above = body.check_above(body.top_bb - 1 + rise_),
                      .below = body.check_below(body.bottom_bb + 1 + rise_)};
        if (knockback) {
            tumble(near);
            return;
        }

        const bool sleeping = asleep;
        if (asleep && gap_to_player() <= waking_gap) asleep = false;
        const double goal = sleeping ? anchor.x : player_position().x;

        const bool flapped = decide_flap(near);
        feel_sides(near);
        if (flapped) turn(near, goal);
        move(near);
        run_speed = rt::approach(run_speed, facing() * cruising, inertia);
    }

    bool decide_flap(contacts& near) {
        double strength = 0;
        if (near.above) {
            jump_speed = rise_ = 0;
            return false;
        }
        if (near.below)
            strength = flap;
        else if (jump_speed >= -flap)
            strength = y < player_position().y ? half_flap : flap;
        if (strength == 0) return false;
        jump_speed = rise_ = strength;
        near.above = body.check_above(body.top_bb - 1 + rise_);
        return true;
    }

    void feel_sides(contacts& near) const {
        near.left = body.check_side(body.left_bb + stride_, -rise_);
        near.right = body.check_side(body.right_bb + stride_, -rise_);
    }

    void turn(const contacts& near, double goal) {
        if (near.left || near.right) {
            face(near.left ? 1 : -1);
            run_speed = stride_ = 0;
        } else {
            face(x > goal ? -1 : 1);
        }
    }

    // It stops flush against the tiles that it meets.
    void move(const contacts& near) {
        if (rise_ < 0 && near.above)
            body.move_up(-rise_);
        else if (rise_ > 0 && near.below)
            body.move_down(rise_);
        else
            y += rise_;
        if (jump_speed < fastest_fall) jump_speed += gravity;

        if (stride_ < 0 && near.left) {
            body.move_left(-stride_);
        } else if (near.right) {
            if (stride_ > 0) body.move_right(stride_);
        } else {
            x += stride_;
        }
    }

    // Thrown, it neither flaps nor turns, and lies on a floor that it meets until the throw is spent.
    void tumble(contacts& near) {
        feel_sides(near);
        move(near);
        const double slowed_down = run_speed + (stride_ < 0 ? knockback_drag : -knockback_drag);
        if (stride_ < 0 ? slowed_down < 0 : slowed_down > 0) {
            run_speed = slowed_down;
        } else {
            run_speed = 0;
            knockback = false;
        }
    }

    double rise_ = 0;   ///< The whole pixels of this frame's climb or fall.
    double stride_ = 0; ///< Likewise, sideways.
};

} // namespace

void register_eye_flies(rt::registry& kinds) {
    eye_flies.add_to<eye_fly>(kinds);
}

} // namespace nilo::psy
