#pragma once

#include "platform/renderer.h"
#include "platform/window.h"

namespace playtest {

/// The real renderer, on a window that nobody sees.
class photographer {
public:
    photographer(const rt::catalogue& assets, const std::string& data_folder, rt::vec2 size)
        : window_(size), renderer_(assets, data_folder) {}
    photographer(const photographer&) = delete;
    photographer& operator=(const photographer&) = delete;
    ~photographer() { window_.make_current(); }

    platform::screenshot take(const rt::draw_list& list, rt::layer which) {
        window_.make_current();
        renderer_.render(list, window_.drawable_size());
        return renderer_.capture(which);
    }

private:
    platform::window window_;
    platform::renderer renderer_;
};

} // namespace playtest
