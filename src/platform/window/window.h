#pragma once

#include "platform/owned.h"
#include "platform/window/shared_frames.h"
#include "runtime/geometry.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace platform {

/// Who fills the window's pixels.
enum class drawing {
    automatic, ///< OpenGL ES where the driver is a real one, the CPU where it only rasterises in software.
    gl,
    cpu
};

/// NILO_RENDERER: "gl" or "cpu" forces one; anything else, or nothing, leaves the choice to the game.
drawing drawing_from_environment();
/// Whether an OpenGL driver, by its renderer string, draws on the CPU.
bool rasterises_in_software(std::string_view gl_renderer);

/// A window, with a current OpenGL ES 3 context or with a surface in memory that the CPU draws on.
/// Its constructors throw `device_error`.
class window {
public:
    /// Covers the main display, and carries the icon, a PNG file.
    window(const char* title, const std::string& icon_file, drawing wanted = drawing_from_environment());
    /// Is never shown, and needs no display.
    explicit window(rt::vec2 size, drawing wanted = drawing_from_environment());

    /// `gl` or `cpu`, never `automatic`.
    drawing drawn_by() const { return drawn_by_; }
    /// In the units of mouse positions.
    rt::vec2 size() const;
    /// In real pixels.
    rt::vec2 drawable_size() const;
    bool minimised() const;
    void make_current() const;
    /// The pixels that `present` shows, where the CPU draws; null under OpenGL. On X11 it may have to wait
    /// for the display to finish copying the frame before last.
    SDL_Surface* surface() const;
    /// Returns without waiting for the display where it can.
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

    void open(const char* title, rt::vec2 size, Uint32 flags, drawing wanted);
    void open_for_gl(const char* title, rt::vec2 size, Uint32 flags);
    /// Leaves the window closed, and says false, where it can't have its context.
    bool try_open(const char* title, rt::vec2 size, Uint32 flags);

    video_system video_;
    owned<SDL_Window, SDL_DestroyWindow> window_;
    /// Where the CPU draws on X11; gone before the window is.
    std::unique_ptr<shared_frames> shared_;
    owned<void, SDL_GL_DeleteContext> context_;
    owned<SDL_Cursor, SDL_FreeCursor> hand_;
    drawing drawn_by_ = drawing::gl;
    bool hand_shown_ = false;
};

} // namespace platform
