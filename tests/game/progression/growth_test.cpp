#include "game/core/records.h"
#include "game/progression/levels.h"
#include "game/progression/rotation.h"
#include "game/rules/thought_rules.h"

#include <gtest/gtest.h>

namespace nilo {
namespace {

TEST(levels, experience_pays_for_one_level_after_another) {
    stats_record stats;
    stats.player_totalxp = 350;
    gain_levels(stats);
    EXPECT_EQ(stats.player_level, 3);
    EXPECT_EQ(stats.player_totalxp, 50);
    EXPECT_EQ(stats.player_unspent, 6);
}

TEST(levels, points_go_to_the_highest_attributes) {
    using three = std::array<int, 3>; // Awareness, intelligence, mastery.
    struct raise_case {
        int sharers;
        int points;
        three before;
        three after;
    };
    const raise_case cases[] = {{1, 3, {2, 2, 1}, {2, 5, 1}},
                                {2, 3, {0, 0, 0}, {1, 2, 0}},
                                {2, 1, {4, 0, 4}, {5, 0, 4}},
                                {3, 5, {2, 2, 5}, {3, 4, 7}},
                                {0, 3, {1, 1, 1}, {1, 1, 1}}};
    for (const raise_case& each : cases) {
        stats_record stats;
        std::ranges::copy(each.before, stats.player_attribute.begin());
        stats.player_unspent = each.points;
        const gameplay_record options{.game_autoraiseonestat = each.sharers >= 1,
                                      .game_autoraisetwostats = each.sharers >= 2,
                                      .game_autoraiseallstats = each.sharers >= 3};
        EXPECT_EQ(auto_raise(stats, options), each.sharers > 0);
        EXPECT_TRUE(std::equal(each.after.begin(), each.after.end(), stats.player_attribute.begin()))
            << each.points << " points among " << each.sharers;
        EXPECT_EQ(stats.player_unspent, each.sharers > 0 ? 0 : each.points);
    }
}

TEST(rotation, passes_over_what_cannot_be_used) {
    records all;
    for (const item_kind kind : {item_kind::emptiness, item_kind::ice, item_kind::wind})
        all.items.equipment[kind].add({});
    EXPECT_EQ(next_concept(all, rotation::forward), concept_kind::ice);
    EXPECT_EQ(next_concept(all, rotation::backward), concept_kind::wind);

    all.stats.player_maxspell = 3;
    all.thoughts.cost[thought::satellite] = unconscious_cost;
    EXPECT_EQ(next_thought(all, rotation::forward), thought::splitter);
    EXPECT_EQ(next_thought(all, rotation::backward), thought::supernova);
}

TEST(rotation, ends_on_a_save_that_has_nothing_to_offer) {
    records all;
    all.concepts.activate(concept_kind::fire);
    all.thoughts.cost.fill(unconscious_cost);
    EXPECT_EQ(next_concept(all, rotation::backward), concept_kind::emptiness);
    EXPECT_EQ(next_thought(all, rotation::forward), thought::dreamer);
}

} // namespace
} // namespace nilo
