#include "game/core/records.h"
#include "game/rules/thought_rules.h"

#include <gtest/gtest.h>

namespace nilo {
namespace {

TEST(thought_rules, a_buff_becomes_unconscious_at_its_twentieth_credit) {
    records all;
    for (int credit = 1; credit < 20; ++credit) {
        ASSERT_EQ(credit_buff(all, thought::eclipse), buff_growth::progressed);
        ASSERT_EQ(all.thoughts.buff[thought::eclipse], 100 + 5 * credit);
        if (credit % 2 == 1) expire_buff(all.thoughts, thought::eclipse);
    }
    EXPECT_EQ(credit_buff(all, thought::eclipse), buff_growth::became_unconscious);
    EXPECT_EQ(all.thoughts.cost[thought::eclipse], -1);
    EXPECT_EQ(all.thoughts.active_cost, 60) << "another thought is current";

    expire_buff(all.thoughts, thought::eclipse);
    EXPECT_TRUE(buff_is_on(all.thoughts, thought::eclipse));
    toggle_unconscious(all.thoughts, thought::eclipse);
    EXPECT_EQ(credit_buff(all, thought::eclipse), buff_growth::none);
    EXPECT_FALSE(buff_is_on(all.thoughts, thought::eclipse));
}

TEST(thought_rules, each_level_takes_five_credits_more) {
    thoughts_record thoughts;
    for (const int needed : {20, 25, 30}) {
        int credits = 1;
        while (!credit_levelled_thought(thoughts, thought::meteor)) ++credits;
        EXPECT_EQ(credits, needed);
    }
}

TEST(thought_rules, resolve_loses_no_frame_to_rounding) {
    records all;
    for (int resolve = 0; resolve < 200; ++resolve) {
        all.equipment.bonus_attribute[attribute::resolve] = resolve;
        ASSERT_EQ(scaled_by_resolve(all, 1800), 1800 + 36 * resolve);
    }
}

} // namespace
} // namespace nilo
