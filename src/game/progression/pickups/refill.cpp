/*
 * Adds equal amounts to a bar, and keeps a finished refill's owner waiting until its card is gone.
 */
#include "game/progression/pickups/refill.h"

#include "game/actor.h"
#include "game/progression/pickups/rising_card.h"
#include "ids/sounds.h"

#include <algorithm>

namespace nilo {

void vital_bar::restore(stats_record& stats, double amount) const {
    stats.*current = std::min(stats.*current + amount, stats.*maximum);
}

bool refill::step(game& played) {
    stats_record& stats = played.data.stats;
    // Dropping the remaining steps ends the refill for good, even if health returns later.
    if (bar.needs_life && stats.player_currenthp <= 0) steps_left = 0;
    if (steps_left == 0) return false;

    --steps_left;
    played.play_sound(snd::se_all_playerhealing);
    bar.restore(stats, amount);
    return true;
}

bool refill::carry_on(actor& owner, int timer, const rising_card& card) {
    // True even for the last step, so at least one more firing follows it.
    if (step(owner.game()))
        owner.timers.arm(timer, frames_per_step);
    else if (card.shown())
        owner.timers.arm(timer, frames_between_looks);
    else
        return false;
    return true;
}

} // namespace nilo
