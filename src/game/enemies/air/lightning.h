#pragma once

#include "game/enemies/enemy.h"

namespace nilo::air {

// What the thunderbird's lightning and the boss's have in common.

inline constexpr int bolt_frames = 18;
/// Makes it reach the bottom of the room.
void stretch_bolt(rt::instance& bolt);
void draw_bolt(rt::canvas& target, const rt::instance& bolt);
/// Ends it with a crack at its foot.
void spend_bolt(rt::instance& bolt);

/// A column from where it is made to the bottom of the room, through every floor. It lasts only a moment.
class lightning final : public enemy {
public:
    static constexpr rt::kind class_kind{"ao_air_lightning_untracked", &damaging_enemies};

    lightning();

private:
    void set_up() override;
    void on_own_timer(int slot) override;
    void draw_body(rt::canvas& target) override;
};

} // namespace nilo::air
