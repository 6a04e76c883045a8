// Loaded into the game by first_picture.sh: at the first picture that the game presents, writes the time of
// day in nanoseconds and ends the program.

#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

struct SDL_Window;

// It must bear the name of the library call that it stands in for.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using swap = void (*)(SDL_Window*);
    const auto real = reinterpret_cast<swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    real(window);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
}
