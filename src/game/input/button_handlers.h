#pragma once

#include "runtime/world/timers.h"

#include <array>

namespace nilo {

/// The timers with which the interface in front answers buttons.
///
/// The input layer arms an idle one, and it fires in the same frame. That firing acts and keeps the timer
/// busy for the menu delay; the next only lets go. So a press acts once, and a hold repeats at a steady pace.
class button_handlers {
public:
    button_handlers(rt::timer_bank& timers, int menu_delay) : timers_(timers), menu_delay_(menu_delay) {}

    /// False, and the press is lost, while the handler is busy.
    bool arm(int slot) {
        if (timers_.running(slot)) return false;
        timers_.arm(slot, 1);
        return true;
    }

    /// Has the handler act at its next chance, even if it is busy.
    void force(int slot) {
        acted_[slot] = false;
        timers_.arm(slot, 1);
    }

    /// Ask this when the timer fires: true if the handler is to act. `acceleration` shortens the delay.
    [[nodiscard]] bool acts(int slot, int acceleration = 0) {
        const bool acting = !acted_[slot];
        acted_[slot] = acting;
        if (acting) timers_.arm(slot, menu_delay_ - acceleration);
        return acting;
    }

    /// Makes the handler busy as if it had just acted.
    void hold_off(int slot) {
        acted_[slot] = true;
        timers_.arm(slot, menu_delay_);
    }

    int menu_delay() const { return menu_delay_; }

private:
    rt::timer_bank& timers_;
    int menu_delay_;
    std::array<bool, rt::timer_bank::size> acted_{};
};

} // namespace nilo
