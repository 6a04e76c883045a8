#pragma once

#include "game/presentation/play_screen.h"
#include "game/run/shell_state.h"
#include "game/run/teleport_target.h"

namespace nilo {

/// What the kinds of a loaded slot may read and ask of the shell that runs it: the state that they share
/// with it, and its requests. The shell itself, `ui_all_nilo`, stands above them all and is the only class
/// of this kind.
class run_shell : public play_screen {
public:
    static constexpr rt::kind class_kind{"ui_all_nilo", &play_screen::class_kind};

    dwad_state dwad;
    dream_selection selection;
    boss_bar boss;
    interaction_state interaction;

    /// The frame of every key glyph, and the bob of its label.
    double prompt_clock() const { return image_index; }

    /// Closes the iris and then carries out the target. A later request replaces one that is still waiting.
    virtual void request_teleport(teleport_target target) = 0;
    /// The target that was requested last. It stays while the iris opens again.
    virtual teleport_target last_teleport() const = 0;
    /// Whether the talk that is open, or was last, is fading out.
    virtual bool talk_ending() const = 0;

protected:
    run_shell() = default;
};

/// Null on the title screen.
inline run_shell* find_run_shell(const rt::world& world) {
    return world.first<run_shell>();
}

/// For whatever only exists while a slot is loaded. Throws on the title screen.
run_shell& run_shell_of(const rt::world& world);

} // namespace nilo
