#pragma once

#include "runtime/assets.h"
#include "runtime/draw_list.h"

#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace platform {

/// Gives a page's texels: premultiplied RGBA, top row first. It is also called from other threads.
using page_loader = std::function<std::vector<std::uint8_t>(const rt::atlas_page&)>;

/// Which atlas pages a renderer holds, as whatever `Picture` it draws from. A page is loaded when it is
/// first drawn, or in the background after a hint, and is let go when it was flushed and has then stayed
/// unused for a while.
template <class Picture>
class page_cache {
public:
    page_cache(const std::vector<rt::atlas_page>& pages, page_loader load)
        : pages_(pages), load_(std::move(load)), slots_(pages.size()) {}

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
    std::vector<slot> slots_;
};

} // namespace platform
