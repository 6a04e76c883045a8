/*
 * Looks the head up afresh in each step and lets its state choose between orphaned, stand_by and
 * serve. Falling is checked before serving, so serve also runs in the step in which the part
 * falls.
 */
#include "game/enemies/boss/boss_part.h"

namespace nilo {

void boss_part::on_step() {
    boss_head* served = head();
    if (!served) return orphaned();
    if (served->held_still()) return stand_by(*served);
    fall_with(*served);
    serve(*served);
}

bool boss_part::fights_on() const {
    const boss_head* served = head();
    return enemy::fights_on() && (!served || served->hp_current > 0);
}

void boss_part::share_guard(const boss_head& head) {
    attackable = head.attackable;
    invulnerable = head.invulnerable;
}

void boss_part::fall_with(const boss_head& head) {
    // It has fallen already, and arming its removal again in each step would keep putting it off.
    if (hp_current <= 0) return;
    if (ends_at_once()) {
        if (head.hp_current > 0) return;
        hp_current = 0;
        attackable = false;
        player_damage = 0;
        timers.stop(flinch_timer);
        remove_after(1);
        return;
    }
    if (head.timers.idle(removal_timer)) return;
    hp_current = 0;
    remove_after(head.timers[removal_timer]);
}

} // namespace nilo
