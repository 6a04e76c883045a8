/*
 * Answers the game's questions about the machine and passes its requests on to the window or to
 * SDL. The window is only referred to, so it must outlive the host.
 */
#include "platform/desktop_host.h"

#include "platform/window/window.h"

#include <array>
#include <ctime>
#include <utility>

namespace platform {

desktop_host::desktop_host(window& screen) : window_(screen), display_size_(screen.size()) {}

rt::system_kind desktop_host::system() const {
    using enum rt::system_kind;
    constexpr std::array<std::pair<std::string_view, rt::system_kind>, 6> systems{{{"Windows", windows},
                                                                                   {"Mac OS X", macos},
                                                                                   {"Linux", linux_desktop},
                                                                                   {"Android", android},
                                                                                   {"iOS", ios},
                                                                                   {"tvOS", tvos}}};
    // SDL names the platform in text, and comparing with a string_view compares the characters,
    // not the pointers. A name outside the table, such as "FreeBSD", ends as unknown.
    for (const auto& [name, kind] : systems)
        if (name == SDL_GetPlatform()) return kind;
    return unknown;
}

rt::time_of_day desktop_host::local_time() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills our own struct, where plain localtime would hand out one shared by the whole process.
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min};
}

void desktop_host::take_over_screen() {
    window_.immerse();
}

void desktop_host::set_cursor(rt::cursor_shape shape) {
    window_.show_hand_cursor(shape == rt::cursor_shape::hand);
}

void desktop_host::open_link(std::string_view address) {
    // A string_view needn't end in a null character, which SDL expects, hence the copy.
    SDL_OpenURL(std::string(address).c_str());
}

} // namespace platform
