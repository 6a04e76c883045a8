/*
 * Checks the random and luck-dependent sums behind a fight: how strong a critical hit is, what a
 * steal pays, and which prize or how many stars a roll yields.
 */
#include "game/core/records.h"
#include "game/enemies/drop_table.h"
#include "game/enemies/hit_rolls.h"
#include "runtime/random.h"

#include <gtest/gtest.h>

namespace nilo {
namespace {

TEST(critical_roll, follows_agility_and_the_weakness_thought) {
    struct roll_case {
        int agility;
        double weakness_buff;
        element affinity;
        double low;
        double high;
        double share_of_high;
    };
    // The expected figures fit (agility + 20) / 100: each whole step adds 0.5 to the factor, and
    // the rest is the share of rolls that reach the next one. So 230 gives 2.5 steps: a factor of
    // 2, and 2.5 in half the rolls. For phy a buff of 100 changes nothing, while 101 lifts both
    // factors by 0.5.
    constexpr roll_case cases[]{
        {0, 0, element::phy, 1, 1.5, 0.2},     {80, 0, element::phy, 1.5, 2, 0},
        {230, 100, element::phy, 2, 2.5, 0.5}, {230, 101, element::phy, 2.5, 3, 0.5},
        {0, 200, element::air, 1, 2, 0.2},     {110, 200, element::tho, 1.5, 2, 0.3},
    };
    constexpr int rolls = 40000;
    for (const roll_case& each : cases) {
        SCOPED_TRACE(each.agility);
        records all;
        all.stats.player_attribute[attribute::agility] = each.agility / 2;
        all.equipment.bonus_attribute[attribute::agility] = each.agility / 2;
        all.stats.player_attribute[attribute::mastery] = 40;
        all.thoughts.buff[thought::weakness] = each.weakness_buff;

        // A fixed seed makes each case repeatable, so the tolerance of 0.006 can be tight.
        rt::random_source random(7);
        int highs = 0;
        for (int roll = 0; roll < rolls; ++roll) {
            const double factor = roll_critical_factor(all, each.affinity, random);
            const bool high = factor > each.low + 0.01;
            ASSERT_DOUBLE_EQ(factor, high ? each.high : each.low);
            highs += high ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(highs) / rolls, each.share_of_high, 0.006);
    }
}

TEST(steal, stops_at_full_bars_and_never_revives) {
    stats_record stats;
    stats.player_currenthp = 0;
    stats.player_currentmp = stats.player_maxmp - 1;
    // At 0 life the life steal pays nothing, and with one point of mp missing only 1 of the 2.5 is
    // taken.
    for (const steal_kind kind : every<steal_kind>) pay_steal(stats, kind, 2.5);
    EXPECT_EQ(stats.player_currenthp, 0);
    EXPECT_EQ(stats.player_currentmp, stats.player_maxmp);
    EXPECT_EQ(stats.player_stars, 2.5);

    stats.player_currenthp = 1;
    pay_steal(stats, steal_kind::life, 2.5);
    EXPECT_EQ(stats.player_currenthp, 3.5);
}

TEST(drop_table, bounds_grow_with_luck) {
    using enum prize;
    const std::pair<double, prize> rolls[]{{5.9, small_health}, {6, large_health},   {8.5, item},
                                           {11.5, life},        {12.2, rainbow_orb}, {12.5, nothing}};
    for (const auto& [roll, wanted] : rolls) {
        EXPECT_EQ(prize_for(roll, 0), wanted) << roll;
        // Luck 100 doubles the bounds, so twice the roll finds the same prize: 11.8 is still
        // small_health, as 5.9 was without luck.
        EXPECT_EQ(prize_for(2 * roll, 100), wanted) << roll;
    }
    EXPECT_EQ(stars_for(4.9, 0, 4), 1);
    EXPECT_EQ(stars_for(5, 0, 4), 7);
    EXPECT_EQ(stars_for(30, 0, 4), 0);
    EXPECT_EQ(stars_for(5.9, 1, 4), 1) << "any luck at all is a whole step";
    EXPECT_EQ(stars_for(30.9, 1, 4), 7);
}

} // namespace
} // namespace nilo
