#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// A few threads that share out the bands of a picture. The thread that asks takes bands too, so that a
/// picture with one band costs no hand-over at all.
class band_crew {
public:
    /// `helpers` threads besides the one that calls `run`.
    explicit band_crew(int helpers);
    band_crew(const band_crew&) = delete;
    band_crew& operator=(const band_crew&) = delete;
    ~band_crew();

    /// The threads that this machine's cores can keep busy at once, the caller's among them, but a few at
    /// most.
    static int threads_worth_having();

    /// Calls `work` for each band from 0 to `bands` - 1, spread over the crew; returns when all are done.
    void run(int bands, const std::function<void(int)>& work);
    int threads() const { return static_cast<int>(helpers_.size()) + 1; }

private:
    void serve();
    void take_bands(const std::function<void(int)>& work, int bands);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(int)>* work_ = nullptr; ///< Set only while a run lasts.
    int bands_ = 0;
    std::uint64_t round_ = 0;
    int joined_ = 0; ///< Helpers within the current run.
    bool ending_ = false;
    std::atomic<int> next_band_{0};
    std::atomic<int> bands_left_{0};
    std::vector<std::thread> helpers_;
};

} // namespace platform
