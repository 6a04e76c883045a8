#pragma once

#include "game/actor.h"
#include "game/frontend/startup_menus.h"

#include <optional>

namespace nilo {

/// The game's entry point, alone in the start room. It boots the records and gives the menus their events
/// until a slot is chosen; then `ui_all_nilo` takes its place.
class ui_gui_startup final : public actor {
public:
    static constexpr rt::kind class_kind{"ui_gui_startup"};

    startup_screen startup_menu() const { return menus_->screen(); }

private:
    void on_create() override;
    void on_room_start() override;
    void on_pads_changed() override;
    void on_input() override;
    void on_timer(int fired) override;
    void on_step() override;
    void on_draw(rt::canvas& target) override;
    void on_draw_end(rt::canvas& target) override;
    void on_post_draw(rt::canvas& target) override;
    void on_overlay_begin(rt::canvas& target) override;
    void on_overlay(rt::canvas& target) override;
    void on_clean_up() override;

    void hand_over();
    /// The window stays blank until the touch pad has been laid out.
    bool window_ready() const { return timers.idle(title_timer::layout); }

    std::optional<startup_menus> menus_; ///< There from `on_create` on.
};

} // namespace nilo
