/*
 * Swaps Xlib's error handler for one that only raises a flag, and puts the previous one back on
 * destruction; without NILO_X11 it catches nothing.
 */
#include "platform/window/x_errors.h"

#ifdef NILO_X11
#include <X11/Xlib.h>

#include <atomic>
#endif

namespace platform {

#ifdef NILO_X11
namespace {

// Xlib hands its handler no context of ours.
std::atomic<bool> error_seen{false};
XErrorHandler previous_handler = nullptr;

int note_error(Display* /*display*/, XErrorEvent* /*error*/) {
    error_seen = true;
    return 0;
}

} // namespace

x_error_catcher::x_error_catcher() {
    // Cleared first, so that an error noted under an earlier catcher isn't reported by this one.
    error_seen = false;
    previous_handler = XSetErrorHandler(&note_error);
}

x_error_catcher::~x_error_catcher() {
    XSetErrorHandler(previous_handler);
}

bool x_error_catcher::caught() const {
    return error_seen;
}
#else
x_error_catcher::x_error_catcher() = default;
x_error_catcher::~x_error_catcher() = default;
bool x_error_catcher::caught() const {
    return false;
}
#endif

} // namespace platform
