#pragma once

#include "game/actor.h"
#include "game/shell/shell_state.h"
#include "game/shell/teleport_target.h"

#include <memory>

namespace nilo {

class conversation;
class pause_menu;

/// The controller of a loaded save slot, alive from the slot's choice to a reboot. It owns the parts of the
/// game that surround the world and hands them its events.
class ui_all_nilo final : public actor {
public:
    static constexpr rt::kind class_kind{"ui_all_nilo", &actor::class_kind};

    /// The timers: the button handlers, the interaction hold and the reboot.
    enum timer { up, left, down, right, confirm, key_capture, start, select, hold, y_button, back, reboot };

    ui_all_nilo();
    ~ui_all_nilo() override;

    dwad_state dwad;
    dream_selection selection;
    boss_bar boss;
    interaction_state interaction;
    rt::voice_id stars_sfx = rt::voice_id::none; ///< The sound of the last star that was picked up.

    /// The frame of every key glyph, and the bob of its label.
    double prompt_clock() const { return image_index; }

    /// Closes the iris and then carries out the target. A later request replaces one that is still waiting.
    void request_teleport(teleport_target target);
    /// The target that was requested last. It stays while the iris opens again.
    teleport_target last_teleport() const;
    /// False only while the iris is opening.
    bool iris_closing_or_open() const;

    /// The talk that is open, or was last.
    conversation& talk() const;
    pause_menu& menu() const;

private:
    struct parts;

    void on_create() override;

    std::unique_ptr<parts> parts_;
};

/// Null on the title screen.
inline ui_all_nilo* find_shell(const rt::world& world) {
    return world.first<ui_all_nilo>();
}

/// For whatever only exists while a slot is loaded.
inline ui_all_nilo& shell_of(const rt::world& world) {
    assert(find_shell(world));
    return *find_shell(world);
}

} // namespace nilo
