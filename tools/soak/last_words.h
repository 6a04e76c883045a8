#pragma once

#include <chrono>
#include <string_view>

namespace soak {

/// Written to standard error if the process crashes or hangs, so that a fault that leaves no chance to
/// report it still names its replay.
void set_last_words(std::string_view text);
/// Shows that the game is still moving.
void heartbeat();
/// Installs the crash handlers, and a watch that ends the process when no heartbeat comes for `longest`.
void watch_for_crashes_and_hangs(std::chrono::seconds longest);

/// While one lives, the game is being played by the pilot, whose route search plays a second game at
/// length between two frames of the first; the watch then waits `longest` times `errand_patience`.
class long_errand {
public:
    long_errand();
    ~long_errand();
    long_errand(const long_errand&) = delete;
    long_errand& operator=(const long_errand&) = delete;
};

inline constexpr int errand_patience = 20;

} // namespace soak
