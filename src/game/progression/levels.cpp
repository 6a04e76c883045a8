/*
 * Pays for levels out of the experience in a stats record and banks their points as unspent, which
 * auto_raise must be called afterwards to spend.
 */
#include "game/progression/levels.h"

#include "game/core/player_records.h"
#include "game/core/settings_records.h"

#include <algorithm>
#include <functional>

namespace nilo {
namespace {

constexpr int points_per_level = 3;

/// The attributes that points can raise, in the order that settles a tie.
constexpr std::array raisable{attribute::intelligence, attribute::awareness, attribute::mastery};

int attributes_to_raise(const gameplay_record& options) {
    if (options.game_autoraiseallstats) return static_cast<int>(raisable.size());
    if (options.game_autoraisetwostats) return 2;
    return options.game_autoraiseonestat ? 1 : 0;
}

} // namespace

bool level_is_due(const stats_record& stats) {
    return stats.player_totalxp >= experience_to_leave(stats.player_level);
}

// Each cost is taken at the old level, before it rises. From level 1 with 350 experience, 100 and
// then 200 are paid, which leaves level 3, 50 experience and 6 new points.
void gain_levels(stats_record& stats) {
    while (level_is_due(stats)) {
        stats.player_totalxp -= experience_to_leave(stats.player_level);
        ++stats.player_level;
        stats.player_unspent += points_per_level;
    }
}

bool auto_raise(stats_record& stats, const gameplay_record& options) {
    const int sharers = attributes_to_raise(options);
    if (sharers == 0) return false;

    auto ranking = raisable;
    // The ranking is fixed before any point is handed out, and the sort must be stable for
    // raisable's order to settle ties.
    std::ranges::stable_sort(ranking, std::greater{},
                             [&](attribute each) { return stats.player_attribute[each]; });
    for (int rank = 0; rank < sharers; ++rank) {
        // Leftover points go to the top ranks: 8 points among 3 give 3, 3 and 2.
        const int odd_point = rank < stats.player_unspent % sharers ? 1 : 0;
        stats.player_attribute[ranking[static_cast<std::size_t>(rank)]] +=
            stats.player_unspent / sharers + odd_point;
    }
    stats.player_unspent = 0;
    return true;
}

} // namespace nilo
