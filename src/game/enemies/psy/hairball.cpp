#include "game/enemies/psy/psy_enemies.h"
#include "game/enemies/steering.h"
#include "game/player/player.h"
#include "ids/art_psy_enemies.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace nilo::psy {
namespace {

constexpr double gravity = 0.3;

constexpr enemy_row tooth_row =
    with_hits(hit_variant::passes_through,
              zone_row(zone, projectile_row({.sprite = spr::ao_psy_eldritchtooth, .tinted = false})));

/// Flung from a bursting hairball in a random arc, through walls and floors. It hurts, and bounces off the
/// dreamer once.
class ao_psy_eldritchtooth_untracked final : public enemy {
public:
    static constexpr rt::kind class_kind{"ao_psy_eldritchtooth_untracked", &damaging_enemies};

    ao_psy_eldritchtooth_untracked() : enemy(tooth_row) {}

private:
    static constexpr int life_frames = 120;
    static constexpr int bounce_frames = 50;
    static constexpr double bounce_hop = -4;
    static constexpr double lean_per_speed = 10;
    static constexpr double spin = 2;
    static constexpr double bounce_spin = 5;
    static constexpr double fading = 0.1;

    void set_up() override {
        run_speed = 1 + random().integer(0, 5);
        jump_max_ = -8 - random().integer(0, 6);
        jump_speed = jump_max_;
        side_ = random().integer(0, 1) == 0 ? -1 : 1;
        // It sets off pointing up, leant the way that it flies.
        angle = rt::quarter_turn - lean_per_speed * run_speed * side_;
        timers.arm(death_timer, life_frames);
        collide_with<pc_all_nilo>([this](const pc_all_nilo& player) { bounce_off(player); });
    }

    void speed_up() {
        if (jump_speed < 4 * std::abs(jump_max_)) jump_speed += gravity;
    }

    void act() override {
        if (bounced_) {
            angle += bounce_spin * side_;
            x -= run_speed * side_;
            y += std::floor(jump_speed);
            speed_up();
        } else {
            speed_up();
            x += run_speed * side_;
            y += jump_speed;
            angle -= spin * side_;
        }
    }

    // Its bounce carries it against its side, away from the dreamer.
    void bounce_off(const pc_all_nilo& player) {
        if (std::exchange(bounced_, true)) return;
        jump_speed = bounce_hop;
        run_speed = 1 + random().integer(0, 3);
        side_ = player.x < x ? -1 : 1;
        timers.arm(death_timer, bounce_frames);
    }

    // Fading, it still flies and still hurts.
    void on_death() override {
        hp_current = hp_max;
        remove_after(1);
    }

    void on_removal() override {
        alpha -= fading;
        if (alpha > 0)
            remove_after(1);
        else
            destroy();
    }

    double jump_max_ = -8; ///< Its launch; its fall gains up to four times that speed.
    int side_ = 1;
    bool bounced_ = false;
};

constexpr double largest = 2;
constexpr double smallest = 1.5;
constexpr double summoned_size = 0.3;
constexpr double growth = 0.05;
constexpr int pulse_frames = 6;
constexpr double fall_cap = 32;

constexpr int reward_delay = 36;
constexpr int last_burst_frame = 7;
constexpr double fading = 0.04;
constexpr int teeth = 6;
constexpr rt::vec2 jaws{0, -10};

constexpr enemy_row hairball_row =
    with_hits(hit_variant::reference, zone_row(zone, {.sprite = spr::ao_psy_eldritchhairball,
                                                      .cr_value = 1,
                                                      .hp_base = 20,
                                                      .box = {-30, 10, -20, 20},
                                                      .dies_in_pits = true,
                                                      .splatter_spr = {},
                                                      .bar = {.lift = 25}}));

/// A throbbing knot of fur that lies where it falls. Killed, it bursts; struck dead, it spits teeth.
class hairball final : public enemy {
public:
    explicit hairball(const enemy_variant& variant) : enemy(hairball_row, variant) {}

private:
    enum slot { pulsing = 0, falling = 1 };

    void set_up() override {
        pulse_.value = tracked ? largest : summoned_size;
        scale = {pulse_.value, pulse_.value};
        timers.arm(pulsing, pulse_frames);
        timers.arm(falling, 1);
    }

    void on_own_timer(int fired) override {
        switch (fired) {
        case pulsing: pulse(); break;
        case falling: drop(); break;
        case death_timer: burst(); break;
        default: break;
        }
    }

    // It goes on swelling while it explodes, and stops once it has paid.
    void pulse() {
        if (timers.running(removal_timer)) return;
        if (!paused()) {
            pulse_.advance();
            scale = {pulse_.value, pulse_.value};
        }
        timers.arm(pulsing, pulse_frames);
    }

    // It falls once, paused or not, and never again once it has found ground.
    void drop() {
        if (!falling_ && body.on_ground()) return;
        const bool was_falling = std::exchange(falling_, true);
        if (jump_speed < fall_cap) jump_speed += gravity;
        body.move_down(jump_speed);
        if (was_falling && body.on_ground()) {
            falling_ = false;
            jump_speed = 0;
        } else {
            timers.arm(falling, 1);
        }
    }

    // It notices the dreamer even while the enemies are held.
    void on_step() override {
        enemy::on_step();
        if (paused()) wake_in_view();
    }

    void on_killing_blow() override { spits_teeth_ = true; }

    void on_death() override {
        play(spr::ao_psy_eldritchexplosion);
        image_speed = 1;
        frozen = slowed = false;
        count_defeat();
        // Its death timer fires once more, when the rewards are due.
        timers.arm(death_timer, reward_delay);
    }

    void burst() {
        // It fades for a while after it has paid: a room left meanwhile must not bring it back to pay again.
        mark_gone();
        pay_rewards();
        leave_splatter();
        remove_after(1);
    }

    // The explosion plays on to its last frame, which stays while it fades.
    void on_removal() override {
        if (std::exchange(spits_teeth_, false))
            for (int tooth = 0; tooth < teeth; ++tooth)
                world().create<ao_psy_eldritchtooth_untracked>(position() + jaws, projectile_depth);

        const int last_frame = std::min(last_burst_frame, frame_count() - 1);
        if (image_speed > 0 && image_index < last_frame) {
            remove_after(1);
            return;
        }
        image_speed = 0;
        image_index = last_frame;
        // It is gone the frame after its fade has run out, not in it.
        if (alpha <= 0) {
            destroy();
            return;
        }
        alpha -= fading;
        remove_after(1);
    }

    triangle_wave pulse_{.low = smallest, .high = largest, .step = growth};
    bool falling_ = false;
    bool spits_teeth_ = false;
};

} // namespace

void register_hairballs(rt::registry& kinds) {
    hairballs.add_to<hairball>(kinds);
    kinds.add<ao_psy_eldritchtooth_untracked>();
}

} // namespace nilo::psy
