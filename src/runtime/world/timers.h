#pragma once

#include <array>

namespace rt {

/// An instance's twelve countdowns, in frames. They fire in number order, so each class names its slots
/// with a plain enum. Every bank is counted down before any timer fires: so one armed with 0 outside the
/// timers' pass never fires, and one that a timer handler sets at 0 fires in that pass if its turn is still
/// to come. One that is firing reads 0.
class timer_bank {
public:
    static constexpr int size = 12;
    static constexpr int off = -1;

    timer_bank() { stop_all(); }

    void arm(int slot, int frames) { left_[slot] = frames; }
    void stop(int slot) { left_[slot] = off; }
    void stop_all() { left_.fill(off); }
    bool idle(int slot) const { return left_[slot] < 0; }
    bool running(int slot) const { return !idle(slot); }

    int& operator[](int slot) { return left_[slot]; }
    int operator[](int slot) const { return left_[slot]; }

private:
    friend class world;

    void count_down() {
        for (int& left : left_) left -= static_cast<int>(left >= 0);
    }
    /// Whether any stands at 0, with no branch a timer.
    bool any_due() const {
        int due = 0;
        for (const int left : left_) due |= static_cast<int>(left == 0);
        return due != 0;
    }
    void postpone_due() {
        for (int& left : left_) left += static_cast<int>(left == 0);
    }

    std::array<int, size> left_;
};

} // namespace rt
