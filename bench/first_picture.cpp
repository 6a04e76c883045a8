// Loaded into the game by first_picture.sh: at the first picture that the game presents, with OpenGL or from
// the CPU, writes the time of day in nanoseconds and ends the program.

#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

struct SDL_Window;
struct _XDisplay;
struct _XGC;
struct _XImage;

namespace {

[[noreturn]] void note_the_time() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
}

template <class Call>
Call real(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

} // namespace

// They must bear the names of the library calls that they stand in for.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow")(window);
    note_the_time();
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface")(window);
    note_the_time();
}

// On X11 a frame drawn on the CPU goes to the display through shared memory, past SDL; it is on the screen
// once the server has taken it.
extern "C" int XShmPutImage(_XDisplay* display, unsigned long drawable, _XGC* context, _XImage* image,
                            int from_x, int from_y, int to_x, int to_y, unsigned width, unsigned height,
                            int tell_when_done) {
    real<int (*)(_XDisplay*, unsigned long, _XGC*, _XImage*, int, int, int, int, unsigned, unsigned, int)>(
        "XShmPutImage")(display, drawable, context, image, from_x, from_y, to_x, to_y, width, height,
                        tell_when_done);
    real<int (*)(_XDisplay*, int)>("XSync")(display, 0);
    note_the_time();
}
