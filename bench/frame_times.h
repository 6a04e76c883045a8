#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <vector>

namespace bench {

/// The wall and CPU time of each frame, for what an average hides: the slowest frames.
class frame_times {
public:
    using clock = std::chrono::steady_clock;

    void start() {
        wall_start_ = clock::now();
        cpu_start_ = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID);
        thread_start_ = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
    }
    void stop() {
        thread_.push_back(cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - thread_start_);
        cpu_.push_back(cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_start_);
        wall_.push_back(std::chrono::duration<double>(clock::now() - wall_start_).count());
    }

    double last_ms() const { return wall_.empty() ? 0 : wall_.back() * 1000; }
    /// The CPU time of the last frame on this thread alone.
    double last_thread_ms() const { return thread_.empty() ? 0 : thread_.back() * 1000; }

    /// Wall seconds in all.
    double total() const {
        double sum = 0;
        for (const double each : wall_) sum += each;
        return sum;
    }

    /// Mean, 99th percentile and worst, in milliseconds; CPU time is over all threads.
    void report(benchmark::State& state) const {
        state.counters["mean_ms"] = mean(wall_);
        state.counters["p99_ms"] = percentile(wall_, 0.99);
        state.counters["max_ms"] = percentile(wall_, 1);
        state.counters["cpu_mean_ms"] = mean(cpu_);
        state.counters["cpu_p99_ms"] = percentile(cpu_, 0.99);
        state.counters["thread_cpu_mean_ms"] = mean(thread_);
        write_each_frame();
    }

    /// Where NILO_FRAME_TIMES names a file, each frame's wall, CPU and thread milliseconds are added to it,
    /// a line a frame, to see what the slowest frames have in common.
    void write_each_frame() const {
        const char* path = std::getenv("NILO_FRAME_TIMES");
        if (path == nullptr) return;
        std::ofstream out(path, std::ios::app);
        for (std::size_t frame = 0; frame < wall_.size(); ++frame)
            out << frame << ' ' << wall_[frame] * 1000 << ' ' << cpu_[frame] * 1000 << ' '
                << thread_[frame] * 1000 << '\n';
    }

private:
    static double cpu_seconds(clockid_t which) {
        timespec now{};
        clock_gettime(which, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    static double mean(const std::vector<double>& seconds) {
        if (seconds.empty()) return 0;
        double sum = 0;
        for (const double each : seconds) sum += each;
        return sum / static_cast<double>(seconds.size()) * 1000;
    }

    static double percentile(std::vector<double> seconds, double share) {
        if (seconds.empty()) return 0;
        const auto rank = static_cast<std::size_t>(share * static_cast<double>(seconds.size() - 1));
        std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(rank), seconds.end());
        return seconds[rank] * 1000;
    }

    clock::time_point wall_start_;
    double cpu_start_ = 0;
    double thread_start_ = 0;
    std::vector<double> wall_;
    std::vector<double> cpu_;
    std::vector<double> thread_;
};

} // namespace bench
