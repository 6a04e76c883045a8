#pragma once

#include <iosfwd>

namespace playtest {

class driver;
class words;

/// Carries out one line of a script; `print` writes to `out`. Throws `bad_request` or `unmet_expectation`.
void run_command(driver& game, words& line, std::ostream& out);

} // namespace playtest
