#pragma once

#include "game/core/player_records.h"

namespace nilo {

class actor;
class game;
struct rising_card;

/// One of the dreamer's two bars.
struct vital_bar {
    double stats_record::*current;
    double stats_record::*maximum;
    bool needs_life; ///< Nothing refills it after a defeat.

    /// Never beyond the maximum.
    void restore(stats_record& stats, double amount) const;
    double tenth(const stats_record& stats) const { return 0.1 * stats.*maximum; }
};

inline constexpr vital_bar health_bar{&stats_record::player_currenthp, &stats_record::player_maxhp, true};
inline constexpr vital_bar mana_bar{&stats_record::player_currentmp, &stats_record::player_maxmp, false};

/// Fills a bar in equal steps, each with a chime. Its owner keeps the time.
struct refill {
    static constexpr int frames_per_step = 10;
    /// Once it is over, how often its owner looks whether it may leave.
    static constexpr int frames_between_looks = 30;

    vital_bar bar = health_bar;
    double amount = 0;
    int steps_left = 0;

    /// Ten steps of a tenth.
    static refill to_the_brim(const vital_bar& bar, const stats_record& stats) {
        return {bar, bar.tenth(stats), 10};
    }

    /// Takes the next step. False when it is over.
    bool step(game& played);
    /// One firing of the owner's timer: steps or waits for the card, and re-arms. False when both are over.
    bool carry_on(actor& owner, int timer, const rising_card& card);
};

} // namespace nilo
