#pragma once

#include "runtime/host.h"

#include <string>

namespace platform {

class window;

/// The real machine, as the game sees it.
class desktop_host final : public rt::host {
public:
    explicit desktop_host(window& screen);

    rt::system_kind system() const override;
    /// As it was at launch; the picture is stretched to the window should that change.
    rt::vec2 display_size() const override { return display_size_; }
    rt::time_of_day local_time() const override;
    void take_over_screen() override;
    void set_cursor(rt::cursor_shape shape) override;
    void open_link(std::string_view address) override;
    void quit() override { quit_requested_ = true; }

    bool quit_requested() const { return quit_requested_; }

private:
    window& window_;
    rt::vec2 display_size_;
    bool quit_requested_ = false;
};

} // namespace platform
