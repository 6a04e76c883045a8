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

} // namespace soak
