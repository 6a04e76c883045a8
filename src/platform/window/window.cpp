#include "platform/window/window.h"

#include "platform/device_error.h"
#include "platform/window/x_errors.h"

#include <epoxy/gl.h>
#include <png.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw device_error(what + " (" + SDL_GetError() + ").");
}

/// Without a display SDL falls back on a driver that shows nothing, where the game would run unseen.
bool fell_back_to_no_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

void show_icon(SDL_Window* window, const std::string& file) {
    png_image picture{};
    picture.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> pixels;
    if (png_image_begin_read_from_file(&picture, file.c_str()) != 0) {
        picture.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(picture));
        png_image_finish_read(&picture, nullptr, pixels.data(), 0, nullptr);
    }
    if (PNG_IMAGE_FAILED(picture)) {
        const std::string reason = picture.message;
        png_image_free(&picture);
        throw device_error("The game's icon " + file + " can't be read: " + reason + ".");
    }
    const auto width = static_cast<int>(picture.width);
    const owned<SDL_Surface, SDL_FreeSurface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), width, static_cast<int>(picture.height), 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!icon) fail("The window's icon could not be made");
    SDL_SetWindowIcon(window, icon.get());
}

} // namespace

drawing drawing_from_environment() {
    const char* chosen = std::getenv("NILO_RENDERER");
    const std::string_view name = chosen != nullptr ? chosen : "";
    if (name == "gl") return drawing::gl;
    if (name == "cpu") return drawing::cpu;
    return drawing::automatic;
}

bool rasterises_in_software(std::string_view gl_renderer) {
    // Mesa's software drivers, by the names they give themselves.
    constexpr std::array<std::string_view, 4> software{"llvmpipe", "softpipe", "swrast",
                                                       "Software Rasterizer"};
    for (const std::string_view name : software)
        if (gl_renderer.find(name) != std::string_view::npos) return true;
    return false;
}

window::video_system::video_system(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so signals must keep their usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("No display could be opened");
    // Where the CPU draws on X11, its pixels go straight to the display through shared memory, rather than
    // through a texture of SDL's; elsewhere SDL knows best.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "offscreen") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (fell_back_to_no_display()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw device_error("No display could be opened. Start the game from a graphical desktop.");
    }
}

window::video_system::~video_system() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

window::window(const char* title, const std::string& icon_file, drawing wanted) : video_(false) {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(0, &display) != 0) fail("The size of the display is unknown");
    open(title, {static_cast<double>(display.w), static_cast<double>(display.h)},
         SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP, wanted);
    show_icon(window_.get(), icon_file);
    // Adaptive where there is such a thing: a late frame is shown at once instead of costing a second one.
    if (context_ && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

window::window(rt::vec2 size, drawing wanted) : video_(true) {
    open("", size, SDL_WINDOW_HIDDEN, wanted);
}

void window::open(const char* title, rt::vec2 size, Uint32 flags, drawing wanted) {
    drawn_by_ = drawing::cpu;
    if (wanted != drawing::cpu) {
        open_for_gl(title, size, flags);
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (wanted == drawing::gl || !rasterises_in_software(name != nullptr ? name : "")) {
            drawn_by_ = drawing::gl;
            return;
        }
        // A software rasteriser is several times slower than our own drawing on the CPU. The window stays:
        // opening another costs more than the context did.
        context_.reset();
        shared_ = shared_frames::open(window_.get());
        if (surface() != nullptr) return;
        // Software OpenGL is still better than no picture at all.
        shared_.reset();
        window_.reset();
        open_for_gl(title, size, flags);
        drawn_by_ = drawing::gl;
        return;
    } else {
        window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.x), static_cast<int>(size.y), flags));
        if (!window_) fail("No window could be opened");
        shared_ = shared_frames::open(window_.get());
    }
    if (surface() == nullptr) fail("The window has no pixels to draw on");
}

void window::open_for_gl(const char* title, rt::vec2 size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (try_open(title, size, flags)) return;
    // On X11, GLX comes first: without a graphics card it hands frames to the display far faster than EGL.
    // Where it has no driver, EGL may still have one.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
        SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL) == nullptr) {
        // SDL reads the choice as its video starts.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("No display could be opened");
        if (try_open(title, size, flags)) return;
    }
    fail("The game needs OpenGL ES 3.0, and the graphics driver doesn't offer it");
}

bool window::try_open(const char* title, rt::vec2 size, Uint32 flags) {
    const x_error_catcher errors;
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.x), static_cast<int>(size.y),
                                   flags | SDL_WINDOW_OPENGL));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (context_ && !errors.caught()) return true;
    context_.reset();
    window_.reset();
    return false;
}

rt::vec2 window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

rt::vec2 window::drawable_size() const {
    int width = 0;
    int height = 0;
    if (context_)
        SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    else
        SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

bool window::minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void window::make_current() const {
    if (context_) SDL_GL_MakeCurrent(window_.get(), context_.get());
}

SDL_Surface* window::surface() const {
    if (context_) return nullptr;
    return shared_ ? shared_->next() : SDL_GetWindowSurface(window_.get());
}

void window::present() const {
    if (context_)
        SDL_GL_SwapWindow(window_.get());
    else if (shared_)
        shared_->show();
    else
        SDL_UpdateWindowSurface(window_.get());
}

void window::immerse() const {
    // On a phone SDL's full screen is the sticky kind, where a swipe shows the bars only for a moment.
    SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_SetHint(SDL_HINT_IOS_HIDE_HOME_INDICATOR, "2");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_DisableScreenSaver();
}

void window::show_hand_cursor(bool hand) {
    if (hand == hand_shown_ || !hand_) return;
    hand_shown_ = hand;
    SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
}

} // namespace platform
