#include "platform/messages.h"

#include "platform/window.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace platform {
namespace {

/// The parent of a process, from /proc/PID/stat; 0 if it can't be read.
pid_t parent_of(std::string_view pid) {
    char path[64] = "/proc/";
    std::memcpy(path + 6, pid.data(), std::min(pid.size(), sizeof path - 12));
    std::strcat(path, "/stat");
    const int file = ::open(path, O_RDONLY);
    if (file < 0) return 0;
    char stat[512];
    const ssize_t size = ::read(file, stat, sizeof stat);
    ::close(file);
    // "PID (NAME) STATE PARENT ...", where the name may hold anything, even ") ".
    const std::string_view text(stat, size > 0 ? static_cast<std::size_t>(size) : 0);
    const std::size_t name_end = text.rfind(')');
    if (name_end == std::string_view::npos || name_end + 5 > text.size()) return 0;
    pid_t parent = 0;
    std::from_chars(text.data() + name_end + 4, text.data() + text.size(), parent);
    return parent;
}

/// SDL may show a message box from a child process, which would stay on the screen after us. A signal
/// can stop any thread anywhere, so this makes only system calls.
void end_children() {
    const int processes = ::open("/proc", O_RDONLY | O_DIRECTORY);
    if (processes < 0) return;
    alignas(dirent64) char entries[4096];
    for (ssize_t size = 0; (size = ::getdents64(processes, entries, sizeof entries)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            const std::string_view name(entry->d_name);
            pid_t child = 0;
            const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), child);
            if (failure == std::errc() && end == name.data() + name.size() && parent_of(name) == ::getpid())
                ::kill(child, SIGKILL);
        }
    }
    ::close(processes);
}

/// A message box doesn't break its lines, and a path can make one wider than the display.
std::string in_lines(std::string message) {
    constexpr std::size_t line_length = 72;
    for (std::size_t space = 0; (space = message.find(' ', space + line_length)) != std::string::npos;)
        message[space] = '\n';
    return message;
}

void report(Uint32 severity, const char* title, const std::string& message, SDL_Window* parent) {
    std::fprintf(stderr, "%s: %s\n", title, message.c_str());
    SDL_ShowSimpleMessageBox(severity, title, in_lines(message).c_str(), parent);
}

} // namespace

void report_failure(const char* title, const std::string& message) {
    report(SDL_MESSAGEBOX_ERROR, title, message, nullptr);
}

void report_warning(const char* title, const std::string& message, const window& over) {
    // SDL turns these signals into an event, which nobody reads while the box waits for its click.
    const auto end_now = [](int) {
        end_children();
        std::_Exit(EXIT_SUCCESS);
    };
    const auto usual_term = std::signal(SIGTERM, end_now);
    const auto usual_interrupt = std::signal(SIGINT, end_now);
    report(SDL_MESSAGEBOX_WARNING, title, message, over.handle());
    std::signal(SIGINT, usual_interrupt);
    std::signal(SIGTERM, usual_term);
}

} // namespace platform
