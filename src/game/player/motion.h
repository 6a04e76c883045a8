#pragma once

#include <utility>

namespace nilo {

/// How the dreamer is moving and what the buttons have latched. Speeds are pixels per frame.
struct player_motion {
    static constexpr double run_base = 6;  ///< The top speed on the ground.
    static constexpr double run_boost = 7; ///< After a jump.
    static constexpr double run_dash = 11; ///< After a dash, until landing.

    double run_speed = run_base; ///< The top speed in force.
    double run_current = 0;
    double jump_speed = 0; ///< Negative is upward.
    int move_dir = 1;
    int anim_dir = 1; ///< The drawn facing, which attacks follow.

    bool jumping = false; ///< Airborne.
    bool flight = false;  ///< Rising under a held or forced jump.
    bool dashing = false;
    bool evaded = false; ///< This dash has already slipped through an enemy.
    bool hovering = false;
    bool jump_kick = false; ///< A drop kick runs.

    bool forced_jump = false; ///< Letting go of jump does not cut this rise.
    bool forced_left = false;
    bool forced_right = false;
    bool forced_zero = false; ///< Gravity is off.

    // Pressing into a wall while airborne.
    bool leftwall_detected = false;
    bool rightwall_detected = false;

    // The free use of each air action has been spent in this airtime.
    bool aerial_dash = false;
    bool aerial_jump = false;
    bool aerial_hover = false;
    bool aerial_kick = false;
    double aerial_maneuvers = 0; ///< Further air actions; each takes a whole one.

    // Of left and right the newer press wins.
    bool act_moveleft = false;
    bool act_moveright = false;
    bool act_crouchdown = false;
    bool act_selectjump = false; ///< Jump must be let go before it acts again.
    bool act_canceldash = false; ///< Likewise the dash.
    bool act_leftattack = false;
    bool act_thoughtcast = false; ///< The running channel has already cast.

    // By side: 1 is right and -1 left.
    bool& act_move(int side) { return side > 0 ? act_moveright : act_moveleft; }
    bool& forced(int side) { return side > 0 ? forced_right : forced_left; }
    bool& wall_detected(int side) { return side > 0 ? rightwall_detected : leftwall_detected; }

    bool pushed() const { return forced_left || forced_right; }
    bool on_wall() const { return leftwall_detected || rightwall_detected; }
    /// Airborne without a hover to stand on.
    bool in_free_air() const { return jumping && !hovering; }

    void face(int side) { move_dir = anim_dir = side; }
    void clear_pushes() { forced_left = forced_right = false; }
    void leave_walls() { leftwall_detected = rightwall_detected = false; }
    void end_hover() { hovering = forced_zero = false; }
    /// Takes one of the further air actions, if a whole one is left.
    bool spend_maneuver() {
        if (aerial_maneuvers < 1) return false;
        aerial_maneuvers -= 1;
        return true;
    }
    /// Takes an air action's free use, or else a further one. False if there is neither.
    bool spend_aerial(bool& used) { return !std::exchange(used, true) || spend_maneuver(); }
    /// Shoves the dreamer toward `side`. Steering is weak until the push ends.
    void push(int side, double speed) {
        forced(side) = true;
        run_current = side * speed;
    }
};

} // namespace nilo
