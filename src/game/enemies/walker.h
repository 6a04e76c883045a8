#pragma once

#include "game/enemies/enemy.h"

namespace nilo {

/// How a walker gains and loses speed, in pixels per frame.
struct pace {
    double top = 3;
    double gain = 0.3;
    double brake = 0.2; ///< Against its motion. It brakes until it creeps the other way at this speed.
};

/// An enemy that falls and walks on the tiles. Its `act` is the fall. Once it has called `start_walking`, its
/// `on_walk` takes a step with `walk` and sets the next one's speed with `steer`.
class walker : public enemy {
protected:
    using enemy::enemy;

    static constexpr double gravity = 0.3;

    double jump_max = -6; ///< A fall stops gaining at four times this speed.

    void act() override { fall(); }

    /// One frame of rising or falling. True while there is ground within reach, which ends a knockback.
    bool fall();
    /// One frame along floors and slopes at `run_speed`. At a wall it closes up and says so.
    step_outcome walk() { return body.walk_step(run_speed, {.grounded = jump_speed >= 0}); }

    /// Gives one of the kind's timers to `on_walk`. The kind passes it on to `walker::on_own_timer`.
    void start_walking(int slot);
    void on_own_timer(int slot) override;
    /// Every frame in which it is awake and not paused, before the fall.
    virtual void on_walk() {}

    /// One frame of running: a `walk`, a turn at a wall, and a `steer` toward its facing, or along its throw
    /// while knocked back. A walker that is not `driven` coasts to a stop. Its speed at the start of the
    /// frame decides which way it counts as moving, so one knocked against a wall turns but goes on pushing.
    step_outcome run(const pace& gait, bool driven = true);

    /// The way it moves; right when it stands.
    int heading() const { return run_speed < 0 ? -1 : 1; }
    /// Brings `run_speed` one frame nearer to the top speed in `direction`, for one moving toward `moving`.
    void steer(int direction, const pace& gait) { steer(direction, gait, heading()); }
    void steer(int direction, const pace& gait, int moving);
    /// Like `face_player`, except that it looks left at a player who is level with it.
    void watch_player() { face(player_position().x > x ? 1 : -1); }
    /// Turns only to a player who is more than `slack` to one side.
    void watch_player_beyond(double slack);

private:
    int walk_timer_ = -1;
};

} // namespace nilo
