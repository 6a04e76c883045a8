// Loaded into the game by first_picture.sh: at the first picture that the game presents, with OpenGL or from
// the CPU, writes the time of day in nanoseconds and ends the program.

#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

struct SDL_Window;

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
