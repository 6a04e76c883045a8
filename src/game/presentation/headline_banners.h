#pragma once

#include "game/presentation/banner.h"

#include <string>

// The banners along the top of the screen.
namespace nilo {

/// Fades a warning in and out once.
class ui_gui_warningtext final : public banner {
public:
    static constexpr rt::kind class_kind{"ui_gui_warningtext"};

    std::string warning_text;

private:
    enum slot { fading = 0, life = 1 };

    void on_create() override;
    void on_timer(int fired) override;
    void on_overlay(rt::canvas& target) override;

    double warning_alpha_ = 0;
    bool rising_ = true;
};

/// Names the current dream, and starts afresh if the dream changes while it lives.
class ui_gui_zonetitletext final : public banner {
public:
    static constexpr rt::kind class_kind{"ui_gui_zonetitletext"};

private:
    void on_create() override;
    void on_step() override;
    void on_overlay(rt::canvas& target) override;
    void on_room_end() override;

    std::string title_text_;
    double text_alpha_ = 0;
    bool fade_ = false;
};

/// Counts down the large enemies of an arena event, and goes with the last of them.
class ui_gui_arenatext final : public banner {
public:
    static constexpr rt::kind class_kind{"ui_gui_arenatext"};

private:
    void on_step() override;
    void on_overlay_end(rt::canvas& target) override;

    int count_enemies() const;

    std::string arena_text_;
    double text_alpha_ = 0;
    bool fade_ = false;
};

void show_warning(rt::world& world, std::string text);
/// Does nothing while a title exists: that one takes up the new dream's name.
void show_zone_title(rt::world& world);
void show_arena_counter(rt::world& world);

} // namespace nilo
