#pragma once

namespace platform {

/// Xlib ends the program on any protocol error that nobody said to expect, and opening OpenGL over GLX where
/// no driver can be loaded causes one. While one of these lives, such errors are only noted, so that the
/// window can say what went wrong. One lives at a time. Elsewhere than X11 it notes nothing.
class x_error_catcher {
public:
    x_error_catcher();
    x_error_catcher(const x_error_catcher&) = delete;
    x_error_catcher& operator=(const x_error_catcher&) = delete;
    ~x_error_catcher();

    bool caught() const;
};

} // namespace platform
