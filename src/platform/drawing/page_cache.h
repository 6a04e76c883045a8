#pragma once

#include "runtime/drawing/draw_list.h"
#include "runtime/files/assets.h"
#include "runtime/files/data_files.h"

#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace platform {

/// Gives a page's texels: premultiplied RGBA, top row first. It is also called from other threads.
using page_loader = std::function<std::vector<std::uint8_t>(const rt::atlas_page&)>;
/// Hands the same texels to `take` a band of rows at a time.
using page_streamer = std::function<void(const rt::atlas_page&, const rt::texel_band& take)>;

/// Which atlas pages a renderer holds, as whatever `Picture` it draws from. A page is loaded when it is
/// first drawn, or in the background after a hint, and is let go when it was flushed and has then stayed
/// unused for a while.
template <class Picture>
class page_cache {
public:
    /// Without `stream`, a page is streamed as one band of what `load` gives.
    page_cache(const std::vector<rt::atlas_page>& pages, page_loader load, page_streamer stream = {})
        : pages_(pages), load_(std::move(load)), stream_(std::move(stream)), slots_(pages.size()) {
        if (!stream_)
            stream_ = [load = load_](const rt::atlas_page& page, const rt::texel_band& take) {
                take(0, load(page));
            };
    }

    /// Takes a new list's hints.
    void begin_frame(const rt::draw_list& list) {
        for (const rt::page_hint& hint : list.hints) take_hint(hint);
        for (slot& each : slots_)
            if (each.flushed && ++each.idle_frames > frames_before_release) each = {};
    }

    /// The page, which `make` turns from texels into a picture when it isn't held yet.
    template <class Make>
    Picture& resident(std::size_t number, Make make) {
        slot& found = slots_.at(number);
        found.flushed = false;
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
        found.flushed = false;
        if (found.picture) return *found.picture;
        const rt::atlas_page& page = pages_[number];
        Picture& made = found.picture.emplace(make(page));
        const auto take = [&](int first_row, std::span<const std::uint8_t> texels) {
            fill(made, first_row, texels);
        };
        try {
            if (found.loading.valid())
                take(0, found.loading.get());
            else
                stream_(page, take);
        } catch (...) {
            found.picture.reset();
            throw;
        }
        return made;
    }

private:
    /// The game flushes everything at each transition; what the next room still draws must not be reloaded.
    static constexpr int frames_before_release = 300;

    struct slot {
        std::optional<Picture> picture;
        std::future<std::vector<std::uint8_t>> loading;
        bool flushed = false;
        int idle_frames = 0;
    };

    void take_hint(const rt::page_hint& hint) {
        slot& found = slots_.at(static_cast<std::size_t>(hint.page));
        found.flushed = !hint.wanted;
        found.idle_frames = 0;
        if (hint.wanted && !found.picture && !found.loading.valid())
            found.loading =
                std::async(std::launch::async, load_, std::cref(pages_[static_cast<std::size_t>(hint.page)]));
    }

    const std::vector<rt::atlas_page>& pages_;
    page_loader load_;
    page_streamer stream_;
    std::vector<slot> slots_;
};

} // namespace platform
