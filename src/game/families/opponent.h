#pragma once

#include "game/actor.h"
#include "game/families/enemy_families.h"

namespace nilo {

/// What the dreamer, his attacks and his spells see of an enemy that they touch: whether it can be struck,
/// and how its touch hurts. The enemy frame, `enemy`, is its only class; the two meet here, below both.
class opponent : public actor {
public:
    static constexpr const rt::kind& class_kind = damaging_enemies;

    double hp_current = 0;    ///< 0 from the killing blow on.
    double player_damage = 0; ///< Of the next touch; 0 is harmless.
    bool attackable = false;
    bool invulnerable = false; ///< Hits register, but only show "MISS".
    bool frozen = false;

    /// Recoiling from a hit.
    virtual bool flinching() const = 0;
    /// Its death is due, under way or over; a sweep passes it by.
    virtual bool dying() const = 0;
    /// It has hit points left, and so has whatever it fights for: only then can its touch hurt.
    virtual bool fights_on() const { return hp_current > 0; }
    /// Draws the damage of the next touch, which also makes a harmless enemy harmful.
    virtual void roll_touch_damage() = 0;

protected:
    using actor::actor;
};

} // namespace nilo
