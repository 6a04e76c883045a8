#pragma once

#include "runtime/geometry.h"

#include <string_view>

namespace rt {

enum class system_kind { windows, macos, linux_desktop, android, ios, tvos, console, unknown };
enum class cursor_shape { arrow, hand };

struct time_of_day {
    int hour = 0;
    int minute = 0;
};

/// The little that a game asks of the machine it runs on.
class host {
public:
    virtual ~host() = default;

    virtual system_kind system() const = 0;
    /// In pixels. The window covers the display.
    virtual vec2 display_size() const = 0;
    virtual time_of_day local_time() const = 0;

    /// For a phone: hides the system's bars, keeps the screen lit and takes every tap as a single one.
    virtual void take_over_screen() = 0;
    virtual void set_cursor(cursor_shape shape) = 0;
    virtual void open_link(std::string_view address) = 0;
    /// Ends the program after this frame.
    virtual void quit() = 0;
};

} // namespace rt
