#pragma once

#include "game/enemies/enemy.h"

namespace nilo::air {

/// A column from where it is made to the bottom of the room, through every floor. It lasts only a moment.
class lightning : public enemy {
public:
    static constexpr rt::kind class_kind{"ao_air_lightning_untracked", &damaging_enemies};

    explicit lightning(const rt::kind& own_kind = class_kind);

protected:
    void set_up() override;
    void on_own_timer(int slot) override;
    void draw_body(rt::canvas& target) override;
};

} // namespace nilo::air
