#pragma once

#include <iosfwd>

namespace playtest {

/// Also the program's exit status.
enum class outcome { passed = 0, failed = 1, bad_script = 2 };

/// Runs a script on a game of its own, up to its end or its first fault, which is told on `errors`.
outcome run_script(std::istream& script, std::ostream& out, std::ostream& errors);

} // namespace playtest
