/*
 * Shows software-drawn pictures in an X11 window through memory that this process shares with the
 * display, so that pixels needn't travel over the connection. Two pictures take turns: `next`
 * hands out the one to draw, once the display has finished reading it, and `show` sends it off and
 * switches to the other. `open` returns null where this can't work, and the pictures are made anew
 * when the window changes size. Without `NILO_X11` the same interface is there, but `open` always
 * returns null.
 */
#include "platform/window/shared_frames.h"

#ifdef NILO_X11
#include "platform/window/x_errors.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/shm.h>
#endif

namespace platform {

#ifdef NILO_X11
namespace {

/// How long a copy may take before the display is taken to have dropped it, and the picture drawn again.
constexpr int longest_copy_ms = 100;

} // namespace

/// Our own connection to the display, so that the copies' notices never meet SDL's events.
struct shared_frames::connection {
    Display* display = nullptr;
    Window window = 0;
    SDL_Window* sdl_window = nullptr;
    GC drawing = nullptr;
    Visual* visual = nullptr;
    int depth = 0;
    int copied_event = 0; ///< The type of the event that says a copy is done.

    // Takes ownership of `opened`, which the destructor closes; the window stays SDL's.
    connection(Display* opened, Window shown_on, SDL_Window* from_sdl)
        : display(opened), window(shown_on), sdl_window(from_sdl) {}
    connection(const connection&) = delete;
    connection& operator=(const connection&) = delete;
    ~connection() {
        // The drawing context belongs to the connection, so it goes first.
        if (drawing != nullptr) XFreeGC(display, drawing);
        XCloseDisplay(display);
    }
};

// One block of shared memory seen two ways: as an `XImage` to send and as an SDL surface to draw
// on. The defaults mean "not made yet", which lets `drop_pictures` clear up a picture whose making
// stopped halfway.
struct shared_frames::picture {
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    SDL_Surface* surface = nullptr;
    bool attached = false;
    bool copying = false; ///< Handed to the display, which may still be reading it.
};

std::unique_ptr<shared_frames> shared_frames::open(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = XOpenDisplay(XDisplayString(system.info.x11.display));
    if (display == nullptr) return nullptr;
    // From here `shown` owns the display, so each early return below closes it.
    auto shown = std::make_unique<connection>(display, system.info.x11.window, window);
    XWindowAttributes attributes{};
    if (XShmQueryExtension(display) == False ||
        XGetWindowAttributes(display, shown->window, &attributes) == 0)
        return nullptr;
    // The pixels are drawn as 0xRRGGBB in 32 bits and copied unconverted, so the window's visual
    // must have exactly this layout.
    const Visual& visual = *attributes.visual;
    if ((attributes.depth != 24 && attributes.depth != 32) || visual.red_mask != 0xFF0000 ||
        visual.green_mask != 0xFF00 || visual.blue_mask != 0xFF)
        return nullptr;
    shown->visual = attributes.visual;
    shown->depth = attributes.depth;
    // Extensions get their event numbers from the display at run time, so this one is worked out
    // from the base.
    shown->copied_event = XShmGetEventBase(display) + ShmCompletion;
    shown->drawing = XCreateGC(display, shown->window, 0, nullptr);

    std::unique_ptr<shared_frames> frames(new shared_frames(std::move(shown)));
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    if (!frames->make_pictures(width, height)) return nullptr;
    return frames;
}

shared_frames::shared_frames(std::unique_ptr<connection> display) : display_(std::move(display)) {}

shared_frames::~shared_frames() {
    // Runs while `display_` still exists, since detaching the memory needs the connection.
    drop_pictures();
}

SDL_Surface* shared_frames::next() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(display_->sdl_window, &width, &height);
    const picture* drawn = pictures_.at(drawn_).get();
    // Both pictures are always made together, so the size of one tells for both.
    if ((drawn == nullptr || drawn->surface->w != width || drawn->surface->h != height) &&
        !make_pictures(width, height))
        return nullptr;
    picture& frame = *pictures_.at(drawn_);
    // Drawing into memory that the display is still reading would show a mix of two frames.
    wait_until_copied(frame);
    drawn_since_shown_ = true;
    return frame.surface;
}

void shared_frames::show() {
    // Showing a picture not drawn since would bring back the frame before last.
    if (!drawn_since_shown_) return;
    drawn_since_shown_ = false;
    picture& frame = *pictures_.at(drawn_);
    // The final `True` asks for the event that `wait_until_copied` looks for.
    XShmPutImage(display_->display, display_->window, display_->drawing, frame.image, 0, 0, 0, 0,
                 static_cast<unsigned>(frame.surface->w), static_cast<unsigned>(frame.surface->h), True);
    // Nothing here waits for a reply, so without a flush the request could sit in Xlib's buffer.
    XFlush(display_->display);
    frame.copying = true;
    drawn_ = 1 - drawn_;
}

// Returns at once if the picture isn't out for copying. Otherwise it reads events until the
// matching notice comes, sleeping only when none are queued. A timeout or a failed `poll` also
// counts as done, so a lost notice can't hang the game.
void shared_frames::wait_until_copied(picture& frame) {
    Display* display = display_->display;
    while (frame.copying) {
        if (XPending(display) == 0) {
            pollfd incoming{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
            if (poll(&incoming, 1, longest_copy_ms) <= 0) frame.copying = false;
            continue;
        }
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type != display_->copied_event) continue;
        const auto& copied = reinterpret_cast<const XShmCompletionEvent&>(
            event); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
        // The notice may be for the other picture, so the segment's id decides whose flag is
        // cleared.
        for (const std::unique_ptr<picture>& each : pictures_)
            if (each && each->segment.shmseg == copied.shmseg) each->copying = false;
    }
}

// Undoes `make_pictures` at any stage it reached. The wait comes first, so that memory isn't let
// go in the middle of a copy.
void shared_frames::drop_pictures() {
    Display* display = display_->display;
    for (std::unique_ptr<picture>& each : pictures_) {
        if (!each) continue;
        wait_until_copied(*each);
        if (each->attached) XShmDetach(display, &each->segment);
        if (each->image != nullptr) {
            each->image->data = nullptr; // The shared memory isn't Xlib's to free.
            XDestroyImage(each->image);
        }
        if (each->segment.shmaddr != nullptr) shmdt(each->segment.shmaddr);
        SDL_FreeSurface(each->surface);
        each.reset();
    }
    // Makes sure the display has dealt with the detaching before new pictures are made.
    XSync(display, False);
    drawn_ = 0;
}

// Replaces both pictures, or leaves none and returns false. An empty size, with no pixels to
// share, is such a failure.
bool shared_frames::make_pictures(int width, int height) {
    drop_pictures();
    if (width <= 0 || height <= 0) return false;
    Display* display = display_->display;
    const auto failed = [this] {
        drop_pictures();
        return false;
    };
    for (std::unique_ptr<picture>& each : pictures_) {
        each = std::make_unique<picture>();
        picture& made = *each;
        made.image = XShmCreateImage(display, display_->visual, static_cast<unsigned>(display_->depth),
                                     ZPixmap, nullptr, &made.segment, static_cast<unsigned>(width),
                                     static_cast<unsigned>(height));
        // Together with the visual checked in `open`, this makes the image's bytes match the
        // surface's `SDL_PIXELFORMAT_RGB888` on a little-endian machine.
        if (made.image == nullptr || made.image->bits_per_pixel != 32 || made.image->byte_order != LSBFirst)
            return failed();
        // The size comes from Xlib's own row length: 1920 by 1080 with rows of 7680 bytes takes
        // 8,294,400 bytes.
        made.segment.shmid = shmget(
            IPC_PRIVATE, static_cast<std::size_t>(made.image->bytes_per_line) * height, IPC_CREAT | 0600);
        if (made.segment.shmid < 0) return failed();
        void* memory = shmat(made.segment.shmid, nullptr, 0);
        // Marked for removal at once, the memory goes when both sides have let go of it, however we end.
        shmctl(made.segment.shmid, IPC_RMID, nullptr);
        // `shmat` reports failure as -1, not null. `shmaddr` is still null here, so the clean-up
        // won't try to detach it.
        if (memory == reinterpret_cast<void*>(-1)) // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
            return failed();
        made.segment.shmaddr = made.image->data = static_cast<char*>(memory);
        made.segment.readOnly = False;
        {
            // A display elsewhere refuses memory of this machine.
            const x_error_catcher errors;
            made.attached = XShmAttach(display, &made.segment) != False;
            // `XShmAttach` only queues a request, and a refusal arrives later as an X error. The
            // round trip brings it in while `errors` is there to catch it.
            XSync(display, False);
            if (errors.caught()) made.attached = false;
        }
        if (!made.attached) return failed();
        // Uses the same memory and row length as the image, so what is drawn needs no copy before
        // `show`.
        made.surface = SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32,
                                                          made.image->bytes_per_line, SDL_PIXELFORMAT_RGB888);
        if (made.surface == nullptr) return failed();
    }
    return true;
}
#else
// Empty, but complete, so that the class's owning pointers to them can be destroyed.
struct shared_frames::connection {};
struct shared_frames::picture {};

std::unique_ptr<shared_frames> shared_frames::open(SDL_Window* /*window*/) {
    return nullptr;
}
shared_frames::~shared_frames() = default;
SDL_Surface* shared_frames::next() {
    return nullptr;
}
void shared_frames::show() {}
#endif

} // namespace platform
