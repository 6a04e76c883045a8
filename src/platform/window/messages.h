#pragma once

#include <string>

namespace platform {

class window;

/// A message box doesn't break its lines, and a path can make one wider than the display: this breaks each
/// line of the message at its first space past 72 characters.
std::string in_lines(std::string message);

/// Says why the game can't go on: on standard error, and in a message box where one can be shown.
void report_failure(const char* title, const std::string& message);

/// Warns the player in a message box over the game, which waits until it is closed.
/// SIGTERM and SIGINT end the program on the spot while the box is up, so leave nothing unsaved.
void report_warning(const char* title, const std::string& message, const window& over);

} // namespace platform
