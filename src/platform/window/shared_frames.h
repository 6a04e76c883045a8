#pragma once

#include <SDL.h>

#include <array>
#include <memory>

namespace platform {

/// The CPU's frames shown on an X display through two pictures in memory shared with the display: the next
/// frame is drawn in one while the display still copies the other, where showing one picture would wait
/// for the copy every frame. Only for a display on this machine; elsewhere `open` finds none.
class shared_frames {
public:
    /// None where the window isn't on an X display that shares memory, or its pixels aren't 32-bit RGB.
    static std::unique_ptr<shared_frames> open(SDL_Window* window);
    shared_frames(const shared_frames&) = delete;
    shared_frames& operator=(const shared_frames&) = delete;
    ~shared_frames();

    /// The picture to draw the next frame in, of the window's size, once the display is done with it; the
    /// same one until `show`. Null where a picture of that size can't be had.
    SDL_Surface* next();
    /// Hands the picture drawn to the display, and returns at once.
    void show();

private:
    struct connection;
    struct picture;

    explicit shared_frames(std::unique_ptr<connection> display);
    void wait_until_copied(picture& frame);
    /// Says false, with none made, where the display can't have them.
    bool make_pictures(int width, int height);
    void drop_pictures();

    std::unique_ptr<connection> display_;
    std::array<std::unique_ptr<picture>, 2> pictures_;
    std::size_t drawn_ = 0; ///< The picture that the next frame is drawn in.
    bool drawn_since_shown_ = false;
};

} // namespace platform
