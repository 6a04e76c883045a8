#include "game/attacks/attack.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/enemies/psy/swing_cycle.h"
#include "game/presentation/music_box.h"
#include "ids/art_psy_enemies.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo::psy {
namespace {

constexpr swing_arm lesser_arm{.length = 1, .growth = 0.04, .width = 1, .root_mirrors = true};

constexpr enemy_row teletentacle_row =
    with_hits(hit_variant::mobile_unwaking, zone_row(zone, {.sprite = spr::ao_psy_teletentacle_lesser,
                                                            .cr_value = 4,
                                                            .hp_base = 80,
                                                            .box = {-20, 20, -20, 20},
                                                            .arms = {.by_itself = false},
                                                            .fade = {.step = 0},
                                                            .bar = {.lift = 25}}));

/// An arm that grows out of nothing, sweeps through the dreamer and sinks away, to come up again next to
/// them. A hit swings it back the way it came.
class teletentacle final : public enemy {
public:
    explicit teletentacle(const enemy_variant& variant) : enemy(teletentacle_row, variant) {}

private:
    enum slot { shrinking = 0 };

    static constexpr double thrown_speed = 8;
    static constexpr double pushed_speed = 4;
    /// It comes up this far from the dreamer, and up to `warp_spread` more, on each axis.
    static constexpr int nearest_warp = 40;
    static constexpr int warp_spread = 80;

    swing_cycle arm_;

    void set_up() override {
        mask = spr::ao_psy_teletentacle_swipe;
        arm_.swipe_dir = random().choose({-1, 1});
        show();
    }

    /// The arm's scale and turn give the hit shape.
    void show() {
        scale = arm_.scale;
        angle = arm_.angle;
    }

    void act() override {
        if (knockback && !flinching()) knockback = false;
        if (asleep) return;
        switch (arm_.step(lesser_arm, attackable)) {
        case swing_event::out: arm(); break;
        case swing_event::slack:
            attackable = false;
            player_damage = 0;
            break;
        case swing_event::pulled_in: timers.arm(shrinking, 1); break;
        case swing_event::none: break;
        }
        show();
    }

    // It shrinks and comes up again even while enemies are paused.
    void on_own_timer(int /*shrinking*/) override {
        if (arm_.shrink(lesser_arm))
            warp();
        else
            timers.arm(shrinking, 1);
        show();
    }

    /// Somewhere above the dreamer, never below, aimed so that the sweep passes through them.
    void warp() {
        arm_.swipe_dir = random().choose({-1, 1});
        const int theta = random().integer(0, rt::half_turn);
        const int across = nearest_warp + random().integer(0, warp_spread);
        const int up = nearest_warp + random().integer(0, warp_spread);
        const rt::vec2 player = player_position();
        const rt::vec2 spot{rt::round(player.x + across * rt::cos_degrees(theta)),
                            rt::round(player.y - up * rt::sin_degrees(theta))};
        arm_.aim_through(spot, player);
        move_to(spot);
        arm_.warping = false;
    }

    void on_hit(const attack& blow) override {
        if (!blow.knockback) {
            swing_back(pushed_speed);
        } else if (!knockback && !frozen) {
            knockback = true;
            swing_back(thrown_speed);
        }
    }

    /// It goes on slowing from there, still hurting, and then pulls in.
    void swing_back(double speed) {
        arm_.swiping = true;
        arm_.y_offset = 1;
        arm_.swipe_speed = speed;
        arm_.swipe_dir = -arm_.swipe_dir;
    }

    bool bar_shown() const override { return attackable && hp_current > 0; }

    void draw_body(rt::canvas& target) override {
        draw_swing(target, arm_, lesser_arm, position(), music_box_frame(world()), image_index, alpha);
    }
};

} // namespace

void register_teletentacles(rt::registry& kinds) {
    teletentacles.add_to<teletentacle>(kinds);
}

} // namespace nilo::psy
