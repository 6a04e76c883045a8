#include "platform/window/messages.h"

#include "platform/window/children.h"
#include "platform/window/window.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::string in_lines(std::string message) {
    constexpr std::size_t line_length = 72;
    // Each line is measured from the start of its own: one that the message breaks itself starts afresh.
    for (std::size_t start = 0; start < message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        const std::size_t space = end - start > line_length ? message.find(' ', start + line_length) : end;
        if (space >= end) {
            start = end + 1;
            continue;
        }
        message[space] = '\n';
        start = space + 1;
    }
    return message;
}

namespace {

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
