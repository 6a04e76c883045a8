#pragma once

#include "game/enemies/enemy.h"

namespace nilo {

/// How a shot that bursts on the dreamer flies.
struct zap_rules {
    rt::sprite_id zap; ///< Shown where it met the dreamer.
    double speed;
    int flight_frames;  ///< It fades over the last ten.
    bool homes = false; ///< It turns toward the dreamer, five degrees a frame, until it meets them.
    rt::sound_id sound = snd::se_air_killshot;
};

/// Flies along its angle through walls, and bursts where it first meets the dreamer. It stings for as long as
/// it is there, burst included. Its row holds its life while it is paused.
class zap_shot : public enemy {
protected:
    /// The row and the rules must be constants.
    zap_shot(const enemy_row& row, const zap_rules& rules) : enemy(row), rules_(rules) {}

private:
    static constexpr int zap_frames = 23;

    void set_up() override;
    void act() override;
    void zap();
    void on_death() override;

    const zap_rules& rules_;
    bool player_hit_ = false;
};

/// A shot's row: it is paused with the enemies, and drawn as it is.
constexpr enemy_row zap_shot_row(enemy_row row) {
    row = projectile_row(row);
    row.held = {{{.slot = enemy::death_timer, .above = 1}}};
    row.tinted = false;
    return row;
}

} // namespace nilo
