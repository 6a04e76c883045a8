#pragma once

#include "game/attacks/escort.h"
#include "game/attacks/flight.h"

namespace nilo {

/// A concept's supercharged power. Each further cast adds a stack, and the stacks run out one by one, the
/// faster the more there are.
class stacking_buff : public escort {
public:
    static constexpr rt::kind class_kind{"pa_special_parent", &attack::class_kind};

    int buff_stacks = 1;

    void recast() { timers.arm(recast_timer, 1); }

protected:
    enum buff_timer { recast_timer = 9, decay_timer = 10 };

    void on_create() override;
    void on_timer(int slot) override;

    /// A stack has come or gone.
    virtual void on_stacks_changed(int change) = 0;
    /// With fewer stacks than it needs, it stops decaying and should go.
    virtual bool spent() const { return buff_stacks <= 0; }
    void restart_decay();
    /// A recast due in the frame that the fade ends would find it gone, and the press that paid for it
    /// would bring nothing.
    bool fade_waits() const override { return timers.running(recast_timer); }

private:
    int buff_duration_ = 0;
};

/// A buff that roams about the dreamer and homes in on enemies near both.
class roaming_buff : public stacking_buff {
protected:
    static constexpr double roaming_speed = 6;

    /// Moving before its timers fire, what it sends out or holds starts from where it is now; moving in
    /// the step, from where it stood.
    enum class roaming_phase { begin_step, step };

    flight roam;

    /// When in the frame it moves.
    virtual roaming_phase roams_in() const { return roaming_phase::begin_step; }

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void keep_up(pc_all_nilo& /*player*/) override {}

private:
    void roam_on();
};

} // namespace nilo
