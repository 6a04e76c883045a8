#pragma once

#include "game/enemies/arena.h"
#include "game/enemies/psy/psy_enemies.h"
#include "ids/art_psy_enemies.h"

namespace rt {
class canvas;
}

// The struck bells of the cat's nightmare: the wall bell, the kicker bell and the dark bell.
namespace nilo::psy {

/// The damped swing of a struck bell. Each firing of its timer moves the angle by the speed, until the swing
/// reaches five times the speed; there it turns and loses 2. At 2 it only comes home.
///
///     10, 20, 30, 40, 50, 40, 32, ..., -40, -32, -26, ..., 34, 28, ..., -20, -16, ..., -2, 0
class bell_swing {
public:
    static constexpr double stroke = 10;

    /// A counted hit from the dreamer's side, +1 right of the bell and -1 otherwise. A bell at rest starts
    /// off toward that side; a swinging one keeps its sense and gets its full speed back. True when the
    /// timer must start.
    bool strike(int side);
    /// One firing. False once the bell hangs still again.
    bool swing(double& angle);

    double speed() const { return speed_; }
    int sense() const { return sense_; }

private:
    double speed_ = 0; ///< 0 at rest.
    int sense_ = 1;    ///< +1 toward positive (counterclockwise) angles.
};

/// What the three bells share: they neither hurt nor die, every hit rings them, and only an attack of the
/// affinity "all" finds a weakness.
constexpr enemy_row bell_row(rt::sprite_id sprite) {
    enemy_row row = with_hits(hit_variant::trigger_only, zone_row(zone, arena_object_row(sprite)));
    row.hurt_snd = snd::se_psy_bell;
    row.tinted = false;
    return row;
}

/// The gold collar over a bell's pin, which does not turn with it.
void draw_collar(rt::canvas& target, rt::vec2 at, rt::colour tint, double alpha);

/// A bell, or the arena behind one, that swings on timer 0 whenever it is struck.
template <class Base>
class swinging : public Base {
protected:
    using Base::Base;

    void on_hit(const attack& blow) override {
        // Straight under the dreamer, it swings away to the left.
        const int side = this->player_position().x > this->x ? 1 : -1;
        if (swing_.strike(side)) this->timers.arm(swing_timer, 1);
        Base::on_hit(blow);
    }
    void on_own_timer(int slot) override {
        if (slot != swing_timer) return Base::on_own_timer(slot);
        if (swing_.swing(this->angle)) this->timers.arm(swing_timer, 1);
    }

private:
    static constexpr int swing_timer = 0;
    bell_swing swing_;
};

} // namespace nilo::psy
