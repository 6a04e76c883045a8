#include "game/progression/pickups/refill.h"

#include "game/game.h"
#include "ids/sounds.h"

#include <algorithm>

namespace nilo {

void vital_bar::restore(stats_record& stats, double amount) const {
    stats.*current = std::min(stats.*current + amount, stats.*maximum);
}

bool refill::step(game& played) {
    stats_record& stats = played.data.stats;
    if (bar.needs_life && stats.player_currenthp <= 0) steps_left = 0;
    if (steps_left == 0) return false;

    --steps_left;
    played.play_sound(snd::se_all_playerhealing);
    bar.restore(stats, amount);
    return true;
}

} // namespace nilo
