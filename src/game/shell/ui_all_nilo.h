#pragma once

#include "game/presentation/play_screen.h"
#include "game/shell/shell_state.h"
#include "game/shell/teleport_target.h"

#include <memory>

namespace nilo {

class conversation;
class pause_menu;
class play_input;

/// The controller of a loaded save slot, alive from the slot's choice to a reboot. It owns the parts of the
/// game that surround the world and hands them its events. Its timers are those of `play_timer`.
class ui_all_nilo final : public play_screen {
public:
    static constexpr rt::kind class_kind{"ui_all_nilo", &play_screen::class_kind};

    ui_all_nilo();
    ~ui_all_nilo() override;

    dwad_state dwad;
    dream_selection selection;
    boss_bar boss;
    interaction_state interaction;

    /// The frame of every key glyph, and the bob of its label.
    double prompt_clock() const { return image_index; }
    bool boss_bar_shown() const override { return boss.boss_hpbar; }
    bool iris_closing() const override;

    /// Closes the iris and then carries out the target. A later request replaces one that is still waiting.
    void request_teleport(teleport_target target);
    /// The target that was requested last. It stays while the iris opens again.
    teleport_target last_teleport() const;

    /// From the pause room back to the frozen one, without a sound.
    void resume();
    // The quit menu's two ways out of the pause room.
    void wake_up();
    void start_reboot();

    /// The talk that is open, or was last.
    conversation& talk() const;
    pause_menu& menu() const;
    play_input& input() const;

private:
    struct parts;

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_pads_changed() override;
    void on_input() override;
    void on_timer(int fired) override;
    void on_step() override;
    void on_draw_begin(rt::canvas& target) override;
    void on_draw(rt::canvas& target) override;
    void on_draw_end(rt::canvas& target) override;
    void on_post_draw(rt::canvas& target) override;
    void on_overlay_begin(rt::canvas& target) override;
    void on_overlay(rt::canvas& target) override;
    void on_clean_up() override;

    void press(button which);
    void step_reboot();
    void step_paused();
    void step_conversation();
    void step_play();

    std::unique_ptr<parts> parts_;
};

/// Null on the title screen.
inline ui_all_nilo* find_shell(const rt::world& world) {
    return world.first<ui_all_nilo>();
}

/// For whatever only exists while a slot is loaded. Throws on the title screen.
ui_all_nilo& shell_of(const rt::world& world);

} // namespace nilo
