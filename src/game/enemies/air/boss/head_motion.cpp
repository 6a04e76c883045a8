// How the air boss's head gets about.

#include "game/enemies/air/boss/anatomy.h"
#include "game/enemies/air/boss/head.h"
#include "game/enemies/air/boss/parts.h"
#include "game/player/player.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo::air {
namespace {

constexpr double rise_speed = 2;
constexpr double run_max = 6;
constexpr double acceleration = 0.3;
constexpr double bob_reach = 64;

// Degrees of the hair's sway.
constexpr double sway_rising = 1.0 / 6;
constexpr double sway_sinking = -1.0 / 12;
constexpr double sway_bobbing = 1.0 / 3;
constexpr double least_sway = -10;
constexpr double most_sway = 20;

/// A dreamer who stands no further below the resting line is taken to be riding a shoulder.
constexpr double riding_height = 180;
// How near it comes to the room's sides.
constexpr double roaming_margin = 576;
constexpr double whirling_margin = 672;

constexpr rt::vec2 whirl_radius{40, 20};
constexpr double spin_change = 0.1;
constexpr double top_spin = 12;
// Steps of the big tornado.
constexpr int drift_step = 120;
constexpr int full_spin_step = 180;
constexpr int slowing_step = 360;
constexpr int spent_step = 480;

/// Marks on either side of the dreamer, as offsets from them.
struct tracking_rule {
    double halt_rightward;  ///< It brakes when it gets here, heading right,
    double halt_leftward;   ///< or here, heading left.
    double start_rightward; ///< Halted, it sets off when it is left of this,
    double start_leftward;  ///< or else right of this.
};
constexpr tracking_rule settle_overhead{-50, 50, -100, 100};
constexpr tracking_rule lurk_left{-75, -75, -125, -125};
constexpr tracking_rule lurk_right{75, 75, 125, 125};
constexpr tracking_rule sweep_across{50, -50, 100, -100};

const tracking_rule& tracking_for(int attack, int step, int suction_dir) {
    if (attack != suction) return settle_overhead;
    if (step >= tornado_step) return sweep_across;
    return suction_dir > 0 ? lurk_left : lurk_right;
}

/// The offset of what the attack strikes with.
double weapon_offset(int attack) {
    if (attack == left_slam) return -hand_rest.x;
    return attack == right_slam ? hand_rest.x : 0;
}

} // namespace

void ao_air_boss_head::rise() {
    origin_.y -= rise_speed;
    move_to(origin_);
    face_.hair_angle += sway_rising;
}

void ao_air_boss_head::sink() {
    ++origin_.y;
    ++y;
    face_.hair_angle += sway_sinking;
}

void ao_air_boss_head::fight(const pc_all_nilo& player) {
    run_current_ = rt::approach(run_current_, run_max * dir_x_, acceleration);
    run_speed = std::trunc(run_current_);

    if (boss_attack != big_tornado) {
        stalk(player);
        bob();
    } else if (boss_step < tornado_step) {
        bob();
    } else {
        whirl();
    }
    ++boss_step;
}

void ao_air_boss_head::stalk(const pc_all_nilo& player) {
    const bool ridden = player.y <= origin_.y + riding_height && !player.jumping;
    if (ridden) patrol(x, roaming_margin, run_speed >= 0);
    cue_suction(player);
    if (!ridden && boss_attack != no_attack) track(player.x);
}

void ao_air_boss_head::track(double target_x) {
    const tracking_rule& rule = tracking_for(boss_attack, boss_step, suction_dir_);
    const double ahead = x + weapon_offset(boss_attack) + run_speed - target_x;
    if (dir_x_ != 0) {
        if (dir_x_ > 0 ? ahead >= rule.halt_rightward : ahead <= rule.halt_leftward) dir_x_ = 0;
    } else if (ahead < rule.start_rightward) {
        dir_x_ = 1;
    } else if (ahead > rule.start_leftward) {
        dir_x_ = -1;
    } else {
        return;
    }
    x += run_speed;
}

void ao_air_boss_head::patrol(double& place, double margin, bool rightward) {
    place += run_speed;
    if (rightward && place >= world().room().width() - margin) dir_x_ = -1;
    if (!rightward && place <= margin) dir_x_ = 1;
}

void ao_air_boss_head::set_off(int direction) {
    run_speed = run_current_ = dir_x_ = direction;
}

void ao_air_boss_head::bob() {
    const double end = origin_.y + dir_y_ * bob_reach;
    if ((end - y) * dir_y_ > 0) {
        y += dir_y_;
        face_.hair_angle = dir_y_ > 0 ? std::max(face_.hair_angle - sway_bobbing, least_sway)
                                      : std::min(face_.hair_angle + sway_bobbing, most_sway);
    } else {
        y = end;
        dir_y_ = -dir_y_;
    }
    head_yoffset_ = origin_.y - y;
}

void ao_air_boss_head::whirl() {
    if (boss_step == tornado_step)
        begin_whirl();
    else if (boss_step < full_spin_step)
        big_speed_ = std::min(big_speed_ + spin_change, top_spin);
    else if (boss_step >= slowing_step && boss_step < spent_step)
        big_speed_ = std::max(big_speed_ - spin_change, 0.0);

    if (boss_step == spent_step) invulnerable = false;
    if (boss_step >= drift_step) patrol(origin_.x, whirling_margin, dir_x_ > 0);

    big_angle_ = rt::wrap(big_angle_ - big_speed_, rt::full_turn);
    x = origin_.x + whirl_radius.x * rt::cos_degrees(big_angle_);
    y = origin_.y - head_yoffset_ - whirl_radius.y * rt::sin_degrees(big_angle_);
}

void ao_air_boss_head::begin_whirl() {
    invulnerable = true;
    big_speed_ = 0;
    raise_big_tornado(*this);
    set_off(random().choose({-1, 1}));
    // The head is already on the circle, at its trailing side.
    origin_.x = x + dir_x_ * whirl_radius.x;
    big_angle_ = dir_x_ < 0 ? 0 : rt::half_turn;
}

} // namespace nilo::air
