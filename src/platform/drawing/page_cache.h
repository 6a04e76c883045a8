#pragma once

#include "runtime/drawing/draw_list.h"
#include "runtime/files/assets.h"
#include "runtime/files/data_files.h"

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace platform {

/// Gives a page's texels: premultiplied RGBA, top row first. It is also called from other threads.
using page_loader = std::function<std::vector<std::uint8_t>(const rt::atlas_page&)>;
/// Hands the same texels to `take` a band of rows at a time.
using page_streamer = std::function<void(const rt::atlas_page&, const rt::texel_band& take)>;

/// When a renderer lets go of what it holds: once it was flushed and has then stayed unused for a while. The
/// game flushes everything at each transition; what the next room still draws must not be reloaded.
class holding {
public:
    static constexpr int frames_before_release = 300;

    /// A hint for its page: soon wanted, or flushed.
    void hint(bool wanted) {
        flushed_ = !wanted;
        idle_frames_ = 0;
    }
    void use() { flushed_ = false; }
    /// Counts a frame, and says whether it is time to let go.
    bool expired() { return flushed_ && ++idle_frames_ > frames_before_release; }

private:
    bool flushed_ = false;
    int idle_frames_ = 0;
};

/// Which atlas pages a renderer holds, as whatever `Picture` it draws from. A page is loaded when it is
/// first drawn, or in the background after a hint, and is let go when it was flushed and has then stayed
/// unused for a while.
template <class Picture>
class page_cache {
public:
    /// Without `stream`, a page is streamed as one band of what `load` gives. A page loaded ahead is kept
    /// until it is read, or at most `unread_frames` frames once it is ready.
    page_cache(const std::vector<rt::atlas_page>& pages, page_loader load, page_streamer stream = {},
               std::optional<int> unread_frames = {})
        : pages_(pages), load_(std::move(load)), stream_(std::move(stream)), unread_frames_(unread_frames),
          slots_(pages.size()) {
        if (!stream_)
            stream_ = [load = load_](const rt::atlas_page& page, const rt::texel_band& take) {
                take(0, load(page));
            };
    }

    /// Takes a new list's hints.
    void begin_frame(const rt::draw_list& list) {
        for (const rt::page_hint& hint : list.hints) take_hint(hint);
        for (slot& each : slots_) {
            if (each.held.expired())
                each = {};
            else if (unread_frames_ && each.loading.valid() && ready(each.loading) &&
                     ++each.frames_unread > *unread_frames_)
                each.loading = {};
        }
    }

    /// The page, which `make` turns from texels into a picture when it isn't held yet.
    template <class Make>
    Picture& resident(std::size_t number, Make make) {
        slot& found = slots_.at(number);
        found.held.use();
        if (!found.picture) {
            const rt::atlas_page& page = pages_[number];
            found.picture.emplace(make(page, found.loading.valid() ? found.loading.get() : load_(page)));
        }
        return *found.picture;
    }

    /// The same for a picture that takes its texels in bands: `make` gives it empty, with room for the page,
    /// and `fill(picture, first_row, texels)` copies a band in. A page that wasn't loaded ahead then never
    /// sits whole in memory beside its picture.
    template <class Make, class Fill>
    Picture& resident_in_bands(std::size_t number, Make make, Fill fill) {
        slot& found = slots_.at(number);
        found.held.use();
        if (found.picture) return *found.picture;
        Picture& made = found.picture.emplace(make(pages_[number]));
        try {
            read(number,
                 [&](int first_row, std::span<const std::uint8_t> texels) { fill(made, first_row, texels); });
        } catch (...) {
            found.picture.reset();
            throw;
        }
        return made;
    }

    /// Hands the page's texels to `take` in bands, without holding it as a picture: what was loaded ahead
    /// after a hint, which is then let go, or else the page decoded now.
    void read(std::size_t number, const rt::texel_band& take) {
        slot& found = slots_.at(number);
        if (found.loading.valid())
            take(0, found.loading.get());
        else
            stream_(pages_[number], take);
    }

private:
    struct slot {
        std::optional<Picture> picture;
        std::future<std::vector<std::uint8_t>> loading;
        holding held;
        int frames_unread = 0;
    };

    static bool ready(const std::future<std::vector<std::uint8_t>>& loading) {
        return loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    void take_hint(const rt::page_hint& hint) {
        slot& found = slots_.at(static_cast<std::size_t>(hint.page));
        found.held.hint(hint.wanted);
        if (hint.wanted && !found.picture && !found.loading.valid()) {
            found.frames_unread = 0;
            found.loading =
                std::async(std::launch::async, load_, std::cref(pages_[static_cast<std::size_t>(hint.page)]));
        }
    }

    const std::vector<rt::atlas_page>& pages_;
    page_loader load_;
    page_streamer stream_;
    std::optional<int> unread_frames_;
    std::vector<slot> slots_;
};

} // namespace platform
