#pragma once

#include <string>

namespace rt {
class canvas;
}

namespace nilo {

struct boss_bar;
struct records;

/// The dreamer's bars, rescue timer, buffs and stars, at the top left of the window.
class hud {
public:
    /// Also moves the trails of lost health and mana, which so stand still while the HUD is hidden.
    void draw(rt::canvas& target, const records& all);

private:
    void draw_bars(rt::canvas& target, const records& all);

    double player_drawnhp_ = 0;
    double player_drawnmp_ = 0;
};

/// At the top right. Also moves the bar's trail.
void draw_boss_bar(rt::canvas& target, const records& all, boss_bar& boss);

} // namespace nilo
