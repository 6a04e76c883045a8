#include "game/enemies/psy/psy_enemies.h"
#include "ids/art_psy_enemies.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <cmath>

namespace nilo::psy {
namespace {

// Headings, in degrees counterclockwise from the right.
constexpr double upward = 90;
constexpr double leftward = 180;
constexpr double downward = 270;
using rt::full_turn;

constexpr enemy_row ball_row =
    with_hits(hit_variant::reference, zone_row(zone, {.sprite = spr::ao_psy_ball,
                                                      .scaling = {},
                                                      .cr_value = 0,
                                                      .hp_base = 1,
                                                      .box = {-8, 7, -8, 7},
                                                      .fade = {.step = 0},
                                                      .wakes = waking::never_sleeps,
                                                      .held = {{{.slot = 0, .above = 1}}},
                                                      .experience = false,
                                                      .item_drops = false,
                                                      .splatter_spr = {},
                                                      .hurt_snd = {},
                                                      .death_snd = {},
                                                      .bar = no_bar,
                                                      .tinted = false}));

/// A pitched ball: it slows, bends toward the ground, stops at the first wall and fades. A large enemy all
/// the same, which any hit breaks, and which arenas wait for.
class ao_psy_ball_untracked final : public enemy {
public:
    static constexpr rt::kind class_kind{"ao_psy_ball_untracked", &large_enemies};

    ao_psy_ball_untracked() : enemy(ball_row, class_kind) {}

    double current_angle = 0; ///< Degrees counterclockwise from the right.

private:
    enum slot { fading = 0 };

    static constexpr int full_frames = 100;
    static constexpr double fade_step = 0.04;
    static constexpr double launch_speed = 12;
    static constexpr double drag = 0.05;
    static constexpr double bending_below = 10;
    static constexpr double bend_step = 1; ///< Degrees a frame.
    /// Heading within this many degrees of a wall's face, it meets that wall alone; between two such
    /// headings, it meets the corner.
    static constexpr double square_on = 30;

    double move_speed_ = launch_speed;
    bool moving_ = true;

    void set_up() override { timers.arm(fading, full_frames); }

    void act() override {
        if (!moving_) return;
        move_speed_ -= drag;
        if (move_speed_ < bending_below) bend();
        const rt::vec2 step = rt::polar(move_speed_, current_angle);
        if (blocked(step)) {
            moving_ = false;
            timers.arm(fading, 1);
        }
        x += step.x;
        y += step.y;
    }

    /// Toward straight down, the shorter way round.
    void bend() {
        if (current_angle > downward || current_angle < upward)
            current_angle = std::fmod(current_angle + (full_turn - bend_step), full_turn);
        else if (current_angle > upward && current_angle < downward)
            current_angle += bend_step;
    }

    /// Heading along a diagonal it stops only where both of its sides are blocked.
    bool blocked(rt::vec2 step) const {
        const double a = current_angle;
        const auto right = [&] { return body.check_side(body.right_bb + std::ceil(step.x)); };
        const auto left = [&] { return body.check_side(body.left_bb + std::floor(step.x)); };
        const auto up = [&] { return body.check_above(body.top_bb + std::floor(step.y)); };
        const auto down = [&] { return body.check_below(body.bottom_bb + std::ceil(step.y)); };
        if (a <= square_on || a > full_turn - square_on) return right();
        if (a <= upward - square_on) return right() && up();
        if (a <= upward + square_on) return up();
        if (a <= leftward - square_on) return left() && up();
        if (a <= leftward + square_on) return left();
        if (a <= downward - square_on) return left() && down();
        if (a <= downward + square_on) return down();
        return right() && down();
    }

    void on_own_timer(int /*fading*/) override {
        if (alpha > 0) {
            alpha -= fade_step;
            timers.arm(fading, 1);
        } else {
            destroy();
        }
    }
};

constexpr enemy_row pitcher_row =
    with_hits(hit_variant::reference, zone_row(zone, {.sprite = spr::ao_psy_autopitcher,
                                                      .cr_value = 2,
                                                      .hp_base = 80,
                                                      .box = {-16, 15, -16, 15},
                                                      .wakes = waking::by_own_rule,
                                                      .held = {{{.slot = 0, .above = 1}}}}));

/// A turret that feeds itself a ball, scoops it up, spins its arm faster and faster and flings the ball at
/// the dreamer, then lets the arm run back and rests. It naps whenever it is out of sight, and picks up
/// where it stopped.
class autopitcher final : public enemy {
public:
    explicit autopitcher(const enemy_variant& variant) : enemy(pitcher_row, variant) {}

private:
    enum slot { resting = 0 };
    enum class phase { feeding, spinning, following_through, resting };

    /// The arm rests pointing down, and turns about the pitcher's middle.
    static constexpr double rest_angle = 180;
    static constexpr double rest_speed = 5;
    static constexpr double spin_gain = 0.2;
    static constexpr double spin_loss = 1;
    /// Two and a quarter turns from the pick-up.
    static constexpr double release_angle = 810;
    /// Where the arm is taken to be once it lets go: a quarter turn past its rest, on the way back to it.
    static constexpr double let_go_rightward = 630;
    static constexpr double let_go_leftward = -270;
    static constexpr double scoop_end = 360;
    static constexpr int feed_rise = 18;
    static constexpr double fed_from = 49; ///< Below the middle, where a new ball appears.
    static constexpr double arm_reach = 31;
    static constexpr double cup_lead = 5;          ///< Degrees by which the cup runs ahead of the arm.
    static constexpr double cup_picture_turn = 90; ///< The cup's picture lies a quarter turn from the arm.
    static constexpr int rest_frames = 60;

    phase phase_ = phase::feeding;
    double scooper_angle_ = rest_angle;
    int ball_offset_ = 0;
    rt::colour ball_blend_ = rt::white;

    /// Of the next ball: any hue, at full strength.
    rt::colour new_blend() const {
        constexpr int full = 255;
        return rt::hsv(random().integer(0, full), full, full);
    }

    void set_up() override {
        run_speed = rest_speed;
        ball_blend_ = new_blend();
    }

    void act() override {
        if (asleep) {
            asleep = !in_wake_area();
            face_player();
            return;
        }
        if (!in_wake_area()) {
            asleep = true;
            return;
        }
        switch (phase_) {
        case phase::feeding: feed(); break;
        case phase::spinning: spin(); break;
        case phase::following_through: follow_through(); break;
        case phase::resting: face_player(); break;
        }
    }

    /// A turn of the dreamer during the scoop sends the arm toward the other end.
    void feed() {
        if (ball_offset_ < feed_rise) {
            ++ball_offset_;
        } else if (facing() > 0 ? scooper_angle_ > 0 : scooper_angle_ < scoop_end) {
            scooper_angle_ -= facing() * run_speed;
        } else {
            scooper_angle_ = 0;
            ball_offset_ = 0;
            phase_ = phase::spinning;
        }
        face_player();
    }

    void spin() {
        run_speed += spin_gain;
        if (scooper_angle_ * -facing() + run_speed < release_angle) {
            scooper_angle_ -= facing() * run_speed;
            return;
        }
        scooper_angle_ = facing() > 0 ? let_go_rightward : let_go_leftward;
        fling();
        phase_ = phase::following_through;
        ball_blend_ = new_blend();
    }

    void follow_through() {
        if (run_speed > rest_speed) run_speed = std::max(run_speed - spin_loss, rest_speed);
        if ((scooper_angle_ - rest_angle) * facing() > run_speed) {
            scooper_angle_ -= facing() * run_speed;
            return;
        }
        scooper_angle_ = rest_angle;
        phase_ = phase::resting;
        timers.arm(resting, rest_frames);
    }

    /// The ball leaves from the top of the arm's circle, whichever way the pitcher faces, toward where the
    /// dreamer stands as seen from the pitcher's middle.
    void fling() {
        const double at = scooper_angle_ - cup_lead * facing();
        const double side = facing() > 0 ? 1 : -1;
        const rt::vec2 start{x - arm_reach * rt::cos_degrees(at), y + side * arm_reach * rt::sin_degrees(at)};
        auto& ball = world().create<ao_psy_ball_untracked>(start, projectile_depth);
        ball.current_angle = rt::direction(position(), player_position());
        ball.tint = ball_blend_;
    }

    void on_own_timer(int /*resting*/) override {
        phase_ = phase::feeding;
        timers.stop(resting);
    }

    void draw_body(rt::canvas& target) override {
        const rt::sprite_style arm{
            .scale = {static_cast<double>(facing()), 1}, .angle = scooper_angle_, .alpha = alpha};
        target.sprite(spr::ao_psy_autopitcher, 0, position(), {.alpha = alpha});
        target.sprite(spr::ao_psy_scooper_rear, 0, position(), arm);
        if (phase_ == phase::feeding) {
            target.sprite(spr::ao_psy_ball, 0, {x, y + fed_from - ball_offset_},
                          {.tint = ball_blend_, .alpha = alpha});
        } else if (phase_ == phase::spinning) {
            const double cup = scooper_angle_ - cup_lead * facing() + cup_picture_turn;
            target.sprite(spr::ao_psy_ball, 0,
                          {x - arm_reach * rt::cos_degrees(cup), y + arm_reach * rt::sin_degrees(cup)},
                          {.tint = ball_blend_, .alpha = alpha});
        }
        target.sprite(spr::ao_psy_scooper_front, 0, position(), arm);
        target.sprite(spr::ao_psy_autopitcher_front, 0, position(), {.alpha = alpha});
    }
};

} // namespace

void register_autopitchers(rt::registry& kinds) {
    autopitchers.add_to<autopitcher>(kinds);
    kinds.add<ao_psy_ball_untracked>();
}

} // namespace nilo::psy
