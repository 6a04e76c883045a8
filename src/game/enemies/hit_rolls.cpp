/*
 * Turns attributes and active thoughts into the factor for a hit's damage, and pays stolen amounts
 * into the player's stats.
 */
#include "game/enemies/hit_rolls.h"

#include "game/core/records.h"
#include "game/rules/thought_rules.h"
#include "runtime/random.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int percent = 100;
constexpr int base_critical_chance = 20;
constexpr double factor_per_tier = 0.5;
constexpr double factor_per_mastery = 0.01;

/// The factors below the first sure tier.
struct critical_factors {
    double ordinary;
    double critical;
};
constexpr critical_factors unaided{1, 1.5};
constexpr critical_factors knowing_weakness{1.1, 1.6};

} // namespace

double roll_critical_factor(const records& all, element affinity, rt::random_source& random) {
    // Agility 130 makes 150: one sure tier and an even chance of another, so the unaided factor is
    // 2 on a critical roll and 1.5 otherwise.
    const int chance = base_critical_chance + all.total(attribute::agility);
    const int sure_tiers = chance / percent;
    const bool critical = random.integer(0, percent - 1) < chance % percent;
    // An ordinary roll without a sure tier gets nothing from the thought, and so nothing from
    // mastery.
    const bool helped = (critical || sure_tiers > 0) && affinity != element::tho &&
                        buff_is_on(all.thoughts, thought::weakness);

    const critical_factors& factors = helped ? knowing_weakness : unaided;
    const double factor = (critical ? factors.critical : factors.ordinary) + factor_per_tier * sure_tiers;
    return helped ? factor + factor_per_mastery * all.total(attribute::mastery) : factor;
}

void pay_steal(stats_record& stats, steal_kind kind, double amount) {
    const auto refill = [amount](double& current, double most) {
        // A value already above its maximum is left alone instead of being cut down to it.
        if (current < most) current = std::min(current + amount, most);
    };
    switch (kind) {
    case steal_kind::life:
        // At 0 health a theft restores nothing, so it cannot bring the player back.
        if (stats.player_currenthp > 0) refill(stats.player_currenthp, stats.player_maxhp);
        break;
    case steal_kind::mana: refill(stats.player_currentmp, stats.player_maxmp); break;
    case steal_kind::stars: stats.player_stars += amount; break;
    }
}

} // namespace nilo
