/*
 * Checks the quiz's scoring without a world or a host: pay, lights, the end of a round, streak and
 * record, plus the small rules for replies, question order and seat depth. The helper play feeds a
 * string of answers through judge_answer with one tally, hands each verdict to show_verdict and
 * gathers what came out. The tally carries pay and streak from one answer to the next, so answers
 * must be judged in the order given.
 */
#include "game/bonus/quiz/quiz_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace nilo {
namespace {

struct round_played {
    std::vector<int> stars; ///< Paid, answer by answer.
    quiz_outcome outcome = quiz_outcome::go_on;
    bool extra_life = false;
    score_frame left = score_frame::unlit;
    score_frame right = score_frame::unlit;
    int streak = 0;
    int record = 0; ///< The best streak that was held against the record.
};

/// Plays answers until the round is decided; "R" is right, "W" wrong.
round_played play(std::string_view answers, bool endless = false) {
    quiz_tally tally;
    round_played played;
    for (const char answer : answers) {
        // A round that is already won or lost must get no further answer. A table row such as
        // "RRW" without endless would fail here.
        EXPECT_EQ(played.outcome, quiz_outcome::go_on) << "asked after the round was decided: " << answers;
        const quiz_verdict verdict = judge_answer(tally, answer == 'R', endless);
        if (answer == 'R') played.stars.push_back(verdict.stars);
        played.outcome = verdict.outcome;
        played.extra_life = played.extra_life || verdict.extra_life;
        // The streak is compared only when the verdict asks for it, and the maximum keeps it after
        // a later miss has reset the tally.
        if (verdict.record_check) played.record = std::max(played.record, tally.question_streak);
        show_verdict(verdict, &played.left, &played.right);
    }
    played.streak = tally.question_streak;
    return played;
}

TEST(quiz_rules, a_round_is_best_of_three) {
    using enum quiz_outcome;
    using enum score_frame;
    struct row {
        std::string_view answers;
        std::vector<int> stars;
        quiz_outcome outcome;
        bool extra_life;
        score_frame left, right;
    };
    // Pay starts at 40, rises by 5 after a right answer and drops by 10 after a wrong one. In
    // "RWR" the first pays 40, the next would pay 45, the miss lowers that to 35, and the third
    // pays 35. An answer that decides the round sets both lights to the result, which is why "WRR"
    // ends with two right ones. The extra life needs two right answers without a miss.
    for (const row& each : std::to_array<row>({
             {"RR", {40, 45}, win, true, right, right},
             {"WRR", {30, 35}, win, false, right, right},
             {"RWR", {40, 35}, win, false, right, right},
             {"WW", {}, loss, false, wrong, wrong},
             {"RWW", {40}, loss, false, wrong, wrong},
             {"WRW", {30}, loss, false, wrong, wrong},
             {"R", {40}, go_on, false, right, unlit},
             {"WR", {30}, go_on, false, wrong, right},
         })) {
        const round_played played = play(each.answers);
        EXPECT_EQ(played.stars, each.stars) << each.answers;
        EXPECT_EQ(played.outcome, each.outcome) << each.answers;
        EXPECT_EQ(played.extra_life, each.extra_life) << each.answers;
        EXPECT_EQ(played.left, each.left) << each.answers;
        EXPECT_EQ(played.right, each.right) << each.answers;
    }
}

// A right second answer after a wrong first one is not held against the record: the streak counts once it
// goes on.
TEST(quiz_rules, the_record_looks_at_every_right_answer_but_a_second_after_a_wrong_first) {
    struct row {
        std::string_view answers;
        bool endless;
        int record;
    };
    // "WR" gives 0 because its streak of 1 is not checked, and "WRR" gives 2 once the streak goes
    // on. The exception covers the second question alone: "WWR" has its first right answer on the
    // third and counts 1.
    for (const row& each : std::to_array<row>({
             {"R", false, 1},
             {"RR", false, 2},
             {"WR", false, 0},
             {"WRW", false, 0},
             {"WRR", false, 2},
             {"RWR", false, 1},
             {"WRW", true, 0},
             {"WRRW", true, 2},
             {"WWR", true, 1},
         }))
        EXPECT_EQ(play(each.answers, each.endless).record, each.record) << each.answers << each.endless;
}

TEST(quiz_rules, an_endless_run_pays_between_five_and_fifty_and_shifts_its_lights) {
    round_played played = play("RRRRRRRRRR", true);
    EXPECT_EQ(played.outcome, quiz_outcome::go_on);
    // Pay climbs from 40 by fives and stops at 50.
    EXPECT_EQ(played.stars, (std::vector<int>{40, 45, 50, 50, 50, 50, 50, 50, 50, 50}));
    EXPECT_EQ(played.streak, 10);
    EXPECT_FALSE(played.extra_life);

    // Five misses would take the pay from 40 to -10, so the lower bound of 5 is what the right
    // answer gets.
    played = play("WWWWWR", true);
    EXPECT_EQ(played.stars, std::vector<int>{5});
    EXPECT_EQ(played.streak, 1);

    // The left light keeps the answer before last.
    played = play("WWRW", true);
    EXPECT_EQ(played.left, score_frame::right);
    EXPECT_EQ(played.right, score_frame::wrong);
    EXPECT_EQ(played.outcome, quiz_outcome::go_on);
}

TEST(quiz_rules, lights_that_are_missing_are_left_alone) {
    quiz_tally tally;
    score_frame left = score_frame::unlit;
    quiz_verdict verdict = judge_answer(tally, true, false);
    show_verdict(verdict, &left, nullptr);
    EXPECT_EQ(left, score_frame::right);
    // This verdict is for the second light, which is absent here, so the first must keep its
    // answer.
    verdict = judge_answer(tally, false, false);
    show_verdict(verdict, &left, nullptr);
    verdict = judge_answer(tally, false, false);
    ASSERT_EQ(verdict.lights, lights_set::both);
    // The third answer loses the round and would turn both lights to wrong. With one of them
    // missing, the other stays as it was too.
    show_verdict(verdict, &left, nullptr); // Both or none.
    EXPECT_EQ(left, score_frame::right);
}

TEST(quiz_rules, only_awesome_alone_is_right) {
    EXPECT_TRUE(is_right_reply("Awesome!"));
    for (const std::string_view wrong : {"Awesome! and more", "Awesome", "awesome!", " Awesome!", ""})
        EXPECT_FALSE(is_right_reply(wrong)) << wrong;
}

TEST(quiz_rules, questions_come_in_turn_from_the_first_one_asked) {
    std::vector<int> order{5};
    while (order.size() < 4) order.push_back(next_question(order.back(), 5));
    EXPECT_EQ(order, (std::vector<int>{5, 1, 2, 3}));
}

TEST(quiz_rules, a_record_only_rises) {
    double record = 3;
    // The record is changed in place. Equalling it does not count as beating it.
    EXPECT_FALSE(beat_record(record, 2));
    EXPECT_FALSE(beat_record(record, 3));
    EXPECT_TRUE(beat_record(record, 4));
    EXPECT_EQ(record, 4);
}

TEST(quiz_rules, seats_layer_by_rows_of_twelve) {
    std::vector<int> raises;
    for (int seat = 0; seat < 26; ++seat) raises.push_back(seat_raise(seat));
    // The first twelve seats count 6 down to 1 and then 7 up to 12, and later groups run from 12
    // down to 1. Seat 491 is the twelfth of its group, since 480 is a multiple of twelve, and gets
    // 1.
    EXPECT_EQ(raises, (std::vector<int>{6,  5,  4, 3, 2, 1, 7, 8, 9, 10, 11, 12, 12,
                                        11, 10, 9, 8, 7, 6, 5, 4, 3, 2,  1,  12, 11}));
    EXPECT_EQ(seat_raise(491), 1);
}

} // namespace
} // namespace nilo
