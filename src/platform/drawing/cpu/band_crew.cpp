#include "platform/drawing/cpu/band_crew.h"

#include <algorithm>
#include <sched.h>

namespace platform {

band_crew::band_crew(int helpers) {
    for (int helper = 0; helper < helpers; ++helper) helpers_.emplace_back([this] { serve(); });
}

band_crew::~band_crew() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

int band_crew::threads_worth_having() {
    // More threads than the filling can use only add hand-overs; the cores may also be fewer than the
    // machine has, under taskset or a container.
    constexpr int most = 4;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores = sched_getaffinity(0, sizeof(allowed), &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
    return std::clamp(cores, 1, most);
}

void band_crew::run(int bands, const std::function<void(int)>& work) {
    if (bands <= 1 || helpers_.empty()) {
        for (int band = 0; band < bands; ++band) work(band);
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        work_ = &work;
        bands_ = bands;
        next_band_ = 0;
        bands_left_ = bands;
        ++round_;
    }
    wake_.notify_all();
    take_bands(work, bands);
    std::unique_lock lock(mutex_);
    // A helper that joined late may still be about to look for a band; it must find none of the next run's.
    finished_.wait(lock, [this] { return bands_left_ == 0 && joined_ == 0; });
    work_ = nullptr;
    bands_ = 0;
}

void band_crew::serve() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return ending_ || (work_ != nullptr && round_ != seen); });
        if (ending_) return;
        seen = round_;
        const std::function<void(int)>& work = *work_;
        const int bands = bands_;
        ++joined_;
        lock.unlock();
        take_bands(work, bands);
        lock.lock();
        --joined_;
        finished_.notify_all();
    }
}

void band_crew::take_bands(const std::function<void(int)>& work, int bands) {
    for (int band = next_band_++; band < bands; band = next_band_++) {
        work(band);
        if (--bands_left_ == 0) {
            const std::scoped_lock lock(mutex_);
            finished_.notify_all();
        }
    }
}

} // namespace platform
