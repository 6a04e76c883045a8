/*
 * Keeps a short text ready and writes it to standard error when the process crashes or stops
 * making progress. The crash handler, the sanitizer callback and a watching thread share the same
 * buffer, and the thread judges progress by a counter that heartbeat raises.
 */
#include "soak/last_words.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace soak {
namespace {

// Only what a signal handler may touch: a fixed buffer and atomics.
std::array<char, 2048> words{};
std::atomic<std::size_t> word_count{0};
std::atomic<std::uint64_t> beats{0};
std::atomic<bool> on_errand{false};

void say_last_words(const char* heading, std::size_t heading_length) {
    if (write(STDERR_FILENO, heading, heading_length) < 0) return;
    if (write(STDERR_FILENO, words.data(), word_count.load()) < 0) return;
}

template <std::size_t N>
void say_last_words(const char (&heading)[N]) {
    // Leaves out the literal's closing zero.
    say_last_words(heading, N - 1);
}

extern "C" void on_crash(int signal_number) {
    say_last_words("\nsoak: the game crashed. ");
    // With the default action restored, raising the signal again ends the process by that signal,
    // so its parent still sees a crash.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

// Looks once a second. With `longest` at 60 s, the limit is 60 s without a beat, or 1200 s during
// an errand.
void watch_for_hangs(std::chrono::seconds longest) {
    std::uint64_t last = beats.load();
    auto since = std::chrono::steady_clock::now();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::uint64_t now = beats.load();
        if (now != last) {
            last = now;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since > longest * (on_errand ? errand_patience : 1)) {
            say_last_words("\nsoak: the game hangs: no frame has ended for a long while. ");
            // Ends at once, without running destructors or exit handlers that might wait on the
            // stuck thread.
            _exit(3);
        }
    }
}

} // namespace

void set_last_words(std::string_view text) {
    // Zero while the copy runs, so a crash in the middle prints no mixture of two texts.
    word_count = 0;
    const std::size_t count = std::min(text.size(), words.size());
    std::copy_n(text.begin(), count, words.begin());
    word_count = count;
}

long_errand::long_errand() {
    on_errand = true;
}

long_errand::~long_errand() {
    // Beats before the patience drops: after 300 s of errand without a beat, a limit of 60 s would
    // already be exceeded.
    heartbeat();
    on_errand = false;
}

void heartbeat() {
    // Relaxed order is enough, since the watch only looks for a change in the number.
    beats.fetch_add(1, std::memory_order_relaxed);
}

void watch_for_crashes_and_hangs(std::chrono::seconds longest) {
    for (const int each : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(each, on_crash);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] { say_last_words("\nsoak: the sanitizers found a fault. "); });
#endif
    std::thread(watch_for_hangs, longest).detach();
}

} // namespace soak
