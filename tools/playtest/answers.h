#pragma once

#include <string_view>

namespace playtest {

class driver;

/// Which of the answers on offer a script wants: the first whose talk ends on a given line, or the first
/// whose talk never says it.
enum class wanted_answer { ending_on, avoiding };

/// Taps `a` through the open talk until it offers answers, moves down to the wanted one and picks
/// it with `a`. Throws `unmet_expectation` if no talk offers answers within a while, or none of them fits.
void pick_answer(driver& game, wanted_answer wanted, std::string_view line);

} // namespace playtest
