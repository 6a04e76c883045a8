#pragma once

#include "game/enemies/boss/boss_head.h"

namespace nilo {

/// Completes the row of something that fights for a boss. Unless its `hits` say otherwise, attacks on it
/// pass a tenth of their damage to the head.
constexpr enemy_row boss_part_row(enemy_row row, hit_rules hits = hits::boss_part) {
    row = projectile_row(row);
    row.scaling = scaling::boss_part;
    row.arms.attackable = false;
    row.hits = hits;
    row.flinch_tint = row.blocking_tint = {0.5, 0, 0, 0.3};
    return row;
}

/// A limb of a boss, or a hazard that it has called up. It has no hit points to lose, does nothing without
/// its head unless it is `orphaned` otherwise, and ends with it: its `removal_timer` first fires with the
/// head's first tick of defeat, or, for a part that `ends_at_once`, in the frame after the head's last hit
/// point is gone.
class boss_part : public enemy {
public:
    rt::instance_id boss_inst = rt::instance_id::none; ///< Its creator sets it.

    /// Not from the blow that fells its head, which it would outlive by a frame.
    bool fights_on() const override;

protected:
    using enemy::enemy;

    boss_head* head() const { return world().find<boss_head>(boss_inst); }
    /// Makes it as open to attack as the head is.
    void share_guard(const boss_head& head);

    /// The step, while the head is free to act.
    virtual void serve(boss_head& head) = 0;
    /// The step, while the head is held still.
    virtual void stand_by(boss_head& /*head*/) {}
    /// The step, while it has no head: none was named, or the head is gone. By default it does nothing.
    virtual void orphaned() {}
    /// Makes it harmless and starts its end, once the head has fallen.
    void fall_with(const boss_head& head);
    /// It does not wait for the head's defeat to begin.
    virtual bool ends_at_once() const { return false; }

private:
    void on_step() final;
    enemy* bearer() final { return head(); }
};

} // namespace nilo
