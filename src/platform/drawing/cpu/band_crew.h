#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Whether the bands of the frames to come are shared out among threads, from what the last few frames' bands
/// cost. A frame that one thread draws in good time takes less of the machine drawn alone: no hand-overs,
/// fewer quads set up again at the edges of bands, and no second core's cache to fill. It starts out sharing,
/// for frames not yet weighed.
///
/// Shared frames cost more than the same frames alone, so what they cost says too little of whether one
/// thread would keep up again: a frame whose shared cost is just past the line may well fit under it alone.
/// Such frames are drawn alone now and then to see. Each way of drawing keeps its own average, begun afresh
/// whenever the frames change to it.
class sharing_choice {
public:
    /// Beyond this the bands of a frame are shared: three fifths of a frame at sixty a second, which leaves
    /// the rest of the frame for the rules and for the frames that take longer than most (the story's slowest
    /// in a hundred take some 4 to 6 ms more than its average).
    static constexpr std::chrono::nanoseconds alone_up_to{std::chrono::nanoseconds(std::chrono::seconds(1)) /
                                                          100};
    /// Shared frames that cost no more than this are tried alone one in `tried_every`; those costlier are
    /// surely past the line alone too, and a frame tried alone there could come late.
    static constexpr std::chrono::nanoseconds tried_alone_up_to = alone_up_to * 3 / 2;
    static constexpr int tried_every = 16;

    /// The processor's time that a frame's bands took, added up over the threads that drew them.
    void note_frame(std::chrono::nanoseconds work);
    bool shares() const { return shares_; }

private:
    /// Each frame moves an average by this share of its distance from it, so that one slow frame alone
    /// doesn't bring the helpers in.
    static constexpr int frames_averaged = 8;

    /// The frames of one way of drawing, averaged.
    struct weighing {
        std::chrono::nanoseconds average{};
        bool weighed = false;

        void note(std::chrono::nanoseconds work);
    };

    void change_to(bool shares);

    weighing alone_;
    weighing shared_;
    int shared_since_tried_ = 0;
    bool shares_ = true;
};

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

    /// Calls `work` for each band from 0 to `bands` - 1, spread over the crew unless the frame is drawn
    /// alone; returns when all are done.
    void run(int bands, const std::function<void(int)>& work);
    /// Weighs the frame's runs, to choose whether the next frame's are shared.
    void end_frame();
    /// Those that take the bands of this frame's runs.
    int threads() const { return choice_.shares() ? static_cast<int>(helpers_.size()) + 1 : 1; }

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
    std::atomic<std::chrono::nanoseconds::rep> frame_work_{0}; ///< Over every thread, since the frame began.
    sharing_choice choice_;
    std::vector<std::thread> helpers_;
};

} // namespace platform
