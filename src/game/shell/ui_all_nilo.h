#pragma once

#include "game/run/run_shell.h"

#include <memory>

namespace nilo {

class conversation;
class pause_menu;
class play_input;

/// The controller of a loaded save slot, alive from the slot's choice to a reboot. It owns the parts of the
/// game that surround the world and hands them its events. Its timers are those of `play_timer`.
class ui_all_nilo final : public run_shell {
public:
    ui_all_nilo();
    ~ui_all_nilo() override;

    bool boss_bar_shown() const override { return boss.boss_hpbar; }
    bool iris_closing() const override;

    void request_teleport(teleport_target target) override;
    teleport_target last_teleport() const override;
    bool talk_ending() const override;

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
