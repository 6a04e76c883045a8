#include "platform/messages.h"

#include "platform/children.h"
#include "platform/window.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

/// A message box doesn't break its lines, and a path can make one wider than the display.
std::string in_lines(std::string message) {
    constexpr std::size_t line_length = 72;
    for (std::size_t space = 0; (space = message.find(' ', space + line_length)) != std::string::npos;)
        message[space] = '\n';
    return message;
}

void report(Uint32 severity, const char* title, const std::string& message, SDL_Window* parent) {
    std::fprintf(stderr, "%s: %s\n", title, message.c_str());
    end_children_with_us(); // The box may be shown from a child, which must not outlive a killed game.
    SDL_ShowSimpleMessageBox(severity, title, in_lines(message).c_str(), parent);
}

} // namespace

void report_failure(const char* title, const std::string& message) {
    report(SDL_MESSAGEBOX_ERROR, title, message, nullptr);
}

void report_warning(const char* title, const std::string& message, const window& over) {
    // SDL turns these signals into an event, which nobody reads while the box waits for its click. The box's
    // own process, where SDL makes one, ends with us.
    const auto end_now = [](int) { std::_Exit(EXIT_SUCCESS); };
    const auto usual_term = std::signal(SIGTERM, end_now);
    const auto usual_interrupt = std::signal(SIGINT, end_now);
    report(SDL_MESSAGEBOX_WARNING, title, message, over.handle());
    std::signal(SIGINT, usual_interrupt);
    std::signal(SIGTERM, usual_term);
}

} // namespace platform
