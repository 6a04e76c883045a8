#pragma once

#include "platform/owned.h"
#include "runtime/geometry.h"

#include <SDL.h>

namespace platform {

/// A window with a current OpenGL ES 3 context. Its constructors throw `device_error`.
class window {
public:
    /// Covers the main display.
    explicit window(const char* title);
    /// Is never shown, and needs no display.
    explicit window(rt::vec2 size);

    /// In the units of mouse positions.
    rt::vec2 size() const;
    /// In real pixels.
    rt::vec2 drawable_size() const;
    bool minimised() const;
    void make_current() const;
    void present() const;
    /// Keeps a phone's own bars, gestures and power saving out of the way.
    void immerse() const;
    void show_hand_cursor(bool hand);
    SDL_Window* handle() const { return window_.get(); }

private:
    struct video_system {
        explicit video_system(bool offscreen);
        video_system(const video_system&) = delete;
        video_system& operator=(const video_system&) = delete;
        ~video_system();
    };

    void open(const char* title, rt::vec2 size, Uint32 flags);
    /// Leaves the window closed, and says false, where it can't have its context.
    bool try_open(const char* title, rt::vec2 size, Uint32 flags);

    video_system video_;
    owned<SDL_Window, SDL_DestroyWindow> window_;
    owned<void, SDL_GL_DeleteContext> context_;
    owned<SDL_Cursor, SDL_FreeCursor> hand_;
    bool hand_shown_ = false;
};

} // namespace platform
