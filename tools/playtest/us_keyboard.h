#pragma once

namespace playtest {

struct keystroke {
    int key = 0; ///< A virtual-key number.
    bool shifted = false;
};

/// How a character is typed on a US keyboard. Throws `bad_request` if it can't be.
keystroke keystroke_for(char character);

} // namespace playtest
