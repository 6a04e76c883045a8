#pragma once

#include <chrono>

namespace platform {

/// Keeps the game at 60 steps a second, whatever the display's rate and whether or not presenting waits
/// for it. It only does the sums: the caller reads the clock and sleeps.
class frame_pacer {
public:
    using clock = std::chrono::steady_clock;
    static constexpr clock::duration step = std::chrono::nanoseconds(1'000'000'000 / 60);
    /// A machine that renders slowly runs up to this many steps for one picture. A longer delay is a stall,
    /// which is forgotten instead of made up for.
    static constexpr int most_steps = 4;

    explicit frame_pacer(clock::time_point now) : due_(now) {}

    /// When the next step should run.
    clock::time_point due() const { return due_; }
    /// How many steps to run at `now` before showing a picture.
    int take_steps(clock::time_point now);

private:
    clock::time_point due_;
};

} // namespace platform
