#pragma once

#include "game/actor.h"
#include "runtime/host.h"

// Two cats that only dress the rooms of the cat's nightmare: attacks pass through them.
namespace nilo::psy {

/// Drawing angles of a clock's hands, counterclockwise, both pointing at twelve at 0.
struct clock_hands {
    double hour = 0;
    double minute = 0;
};

clock_hands clock_hands_at(rt::time_of_day now);

/// A cat-shaped wall clock: it tells the dreamer's own time, and its eyes and tail tick to and fro.
class ao_psy_catclock final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_psy_catclock"};

    ao_psy_catclock();

    /// As the player's own clock stands.
    clock_hands hands() const;
    double tail_angle() const { return tail_angle_; }
    /// The eyes' frame.
    double eyes() const { return eyes_; }

private:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& target) override;

    double eyes_ = 0;
    double tail_angle_ = 0;
    int tail_dir_ = -1; ///< +1 while the angle rises.
};

/// A beckoning cat. Placed mirrored, it waves the other paw.
class ao_psy_luckycat final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_psy_luckycat"};

    ao_psy_luckycat();

    /// The paw's frame.
    double wave() const { return wave_; }

private:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& target) override;

    double wave_ = 0;
};

} // namespace nilo::psy
