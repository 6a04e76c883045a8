#pragma once

#include "runtime/host.h"

#include <string>

namespace playtest {

/// A machine that is whatever a test says, and notes what the game asks of it.
struct scripted_host final : rt::host {
    rt::system_kind platform = rt::system_kind::linux_desktop;
    rt::vec2 display{1920, 1080};
    rt::time_of_day clock{12, 0};

    bool screen_taken = false;
    rt::cursor_shape cursor = rt::cursor_shape::arrow;
    std::string last_link;
    bool quit_requested = false;

    rt::system_kind system() const override { return platform; }
    rt::vec2 display_size() const override { return display; }
    rt::time_of_day local_time() const override { return clock; }
    void take_over_screen() override { screen_taken = true; }
    void set_cursor(rt::cursor_shape shape) override { cursor = shape; }
    void open_link(std::string_view address) override { last_link = address; }
    void quit() override { quit_requested = true; }
};

} // namespace playtest
