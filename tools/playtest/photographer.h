#pragma once

#include "platform/drawing/renderer.h"
#include "platform/window/window.h"

#include <memory>

namespace playtest {

/// The real renderer, on a window that nobody sees. Asked to, it draws every picture with both renderers
/// and refuses to take one on which they disagree.
class photographer {
public:
    photographer(const rt::catalogue& assets, const std::string& data_folder, rt::vec2 size);
    photographer(const photographer&) = delete;
    photographer& operator=(const photographer&) = delete;
    ~photographer();

    /// Draws a frame with the chosen renderer alone.
    void draw(const rt::draw_list& list);
    /// Throws `unmet_expectation` where the two renderers' pictures differ by more than their tolerance.
    platform::screenshot take(const rt::draw_list& list, rt::layer which);

private:
    struct camera {
        platform::window window;
        platform::renderer renderer;

        camera(const rt::catalogue& assets, const std::string& data_folder, rt::vec2 size,
               platform::drawing use)
            : window(size, use), renderer(window, assets, data_folder) {}
        platform::screenshot take(const rt::draw_list& list, rt::layer which);
    };

    std::unique_ptr<camera> chosen_;
    std::unique_ptr<camera> other_; ///< Only when comparing.
};

} // namespace playtest
