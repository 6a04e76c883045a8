#include "platform/drawing/cpu/band_crew.h"

#include <algorithm>
#include <ctime>
#include <sched.h>

namespace platform {
namespace {

/// What the calling thread has had of the processor: unlike the clock on the wall, this leaves out the time
/// that other programs held the core, which says nothing about what drawing costs.
std::chrono::nanoseconds thread_time() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

void sharing_choice::weighing::note(std::chrono::nanoseconds work) {
    average = weighed ? average + (work - average) / frames_averaged : work;
    weighed = true;
}

void sharing_choice::change_to(bool shares) {
    if (shares == shares_) return;
    (shares ? shared_ : alone_) = weighing{};
    shared_since_tried_ = 0;
    shares_ = shares;
}

void sharing_choice::note_frame(std::chrono::nanoseconds work) {
    if (!shares_) {
        alone_.note(work);
        change_to(alone_.average > alone_up_to);
        return;
    }
    shared_.note(work);
    // Sharing only adds work, so frames this light shared are light alone.
    if (shared_.average <= alone_up_to) {
        change_to(false);
        return;
    }
    if (shared_.average <= tried_alone_up_to && ++shared_since_tried_ >= tried_every) change_to(false);
}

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
    if (bands <= 1 || threads() == 1) {
        const std::chrono::nanoseconds start = thread_time();
        for (int band = 0; band < bands; ++band) work(band);
        frame_work_ += (thread_time() - start).count();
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

void band_crew::end_frame() {
    choice_.note_frame(std::chrono::nanoseconds(frame_work_.exchange(0)));
}

void band_crew::take_bands(const std::function<void(int)>& work, int bands) {
    const std::chrono::nanoseconds start = thread_time();
    for (int band = next_band_++; band < bands; band = next_band_++) {
        work(band);
        if (--bands_left_ == 0) {
            const std::scoped_lock lock(mutex_);
            finished_.notify_all();
        }
    }
    // Before the run can end: it waits for every helper to leave.
    frame_work_ += (thread_time() - start).count();
}

} // namespace platform
