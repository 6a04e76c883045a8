#pragma once

#include "game/enemies/enemy.h"

namespace nilo {

/// A box of four solid cells that falls when the ground goes, and breaks into drops.
class ao_all_crate_tracked : public enemy {
public:
    static constexpr rt::kind class_kind{"ao_all_crate_tracked", &damaging_enemies};
    static constexpr int base_depth = 1280;

    /// What a crate bursts into as it breaks.
    enum class burst { boards, star_puff };

    explicit ao_all_crate_tracked(burst into = burst::boards);

protected:
    /// Leaves what was inside.
    virtual void spill() { roll_drops(); }

    void set_up() override;
    void on_own_timer(int slot) override;
    void on_death() override;
    void on_room_start() override;

private:
    enum timer { ground_check };

    void gain_speed();
    void fill_cells(std::uint8_t value) const;

    bool falling_ = false;
};

/// The crate and the vase, with their spawners.
void register_breakables(rt::registry& kinds);

} // namespace nilo
