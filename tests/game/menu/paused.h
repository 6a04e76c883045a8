#pragma once

#include "game/menu/pause_menu.h"
#include "support/playing.h"

namespace nilo {

/// A test that starts on the status page, with the cursor on the options row.
class paused : public playing {
public:
    paused() { tap(button::start); }

    void taps(std::initializer_list<button> buttons) {
        for (const button each : buttons) tap(each);
    }

    /// The sounds that one press makes.
    std::vector<rt::sound_id> heard_on(button which) {
        take_sounds();
        tap(which);
        return take_sounds();
    }

    /// The hint line, with [] for its key glyph.
    std::string hint() {
        const hint_line line = shell().menu().hint();
        return line.name + " " + line.text + "[]" + line.end;
    }
};

} // namespace nilo
