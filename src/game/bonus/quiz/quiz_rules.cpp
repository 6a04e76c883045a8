/*
 * Judges quiz answers without touching the world: an answer is counted into the tally and comes
 * back as a verdict, which is then turned into pictures for the score lights. The tally carries
 * over between answers, so each must be judged once and in order. Small helpers settle the record,
 * the next question and the layering of the seats.
 */
#include "game/bonus/quiz/quiz_rules.h"

#include <algorithm>
#include <array>

namespace nilo {
namespace {

constexpr int seats_in_a_row = 12;
/// The front row is layered from its middle outward; every other row from one end to the other.
constexpr std::array<int, seats_in_a_row> front_row_raise{6, 5, 4, 3, 2, 1, 7, 8, 9, 10, 11, 12};

/// The round is decided by this answer, unless it goes on without end.
bool decides(const quiz_tally& tally, bool right) {
    if (tally.answered >= 3) return true;
    // The score here is still the one from before this answer. Right after right wins and wrong
    // after wrong loses; a split goes on to a third question.
    return tally.answered == 2 && tally.question_score == (right ? 1 : 0);
}

} // namespace

quiz_verdict judge_answer(quiz_tally& tally, bool right, bool endless) {
    ++tally.answered;
    quiz_verdict verdict;
    verdict.shown = right ? score_frame::right : score_frame::wrong;
    if (tally.answered <= 2)
        verdict.lights = tally.answered == 1 ? lights_set::left : lights_set::right;
    else
        verdict.lights = endless ? lights_set::shift : lights_set::both;

    // This has to come before the score changes below, which would make a first right answer in
    // second place look like a win.
    if (!endless && decides(tally, right)) {
        verdict.outcome = right ? quiz_outcome::win : quiz_outcome::loss;
        verdict.extra_life = right && tally.answered == 2;
    }
    if (right) {
        verdict.record_check = !(tally.answered == 2 && tally.question_score == 0);
        ++tally.question_streak;
        // Paid before the reward rises: three right answers in a row earn 40, 45 and 50 stars, and
        // later ones stay at 50.
        verdict.stars = tally.question_reward;
        tally.question_reward =
            std::min(tally.question_reward + quiz_tally::reward_rise, quiz_tally::most_reward);
        tally.question_score = verdict.outcome == quiz_outcome::win ? 2 : 1;
    } else {
        // The score is left alone, so a right first answer still counts after a miss. A miss at
        // the start lowers the next reward from 40 to 30.
        tally.question_streak = 0;
        tally.question_reward =
            std::max(tally.question_reward - quiz_tally::reward_fall, quiz_tally::least_reward);
    }
    return verdict;
}

void show_verdict(const quiz_verdict& verdict, score_frame* left, score_frame* right) {
    switch (verdict.lights) {
    case lights_set::left:
        if (left) *left = verdict.shown;
        break;
    case lights_set::right:
        if (right) *right = verdict.shown;
        break;
    case lights_set::both:
        if (left && right) *left = *right = verdict.shown;
        break;
    case lights_set::shift:
        // The left light must copy the right one before that is overwritten, or both would show
        // the new answer.
        if (!left || !right) break;
        *left = *right;
        *right = verdict.shown;
        break;
    }
}

bool is_right_reply(std::string_view first_line) {
    return first_line == "Awesome!";
}

int next_question(int current, int question_max) {
    // A current question beyond the last also leads back to the first.
    return current >= question_max ? 1 : current + 1;
}

bool beat_record(double& record, int streak) {
    // A streak that only equals the record doesn't beat it.
    if (streak <= record) return false;
    record = streak;
    return true;
}

int seat_raise(int placed_index) {
    const int place = placed_index % seats_in_a_row;
    // Seat 0 gets 6, seat 5 gets 1 and seat 6 gets 7; in the second row seat 12 gets 12 and seat
    // 23 gets 1.
    return placed_index < seats_in_a_row ? front_row_raise[place] : seats_in_a_row - place;
}

} // namespace nilo
