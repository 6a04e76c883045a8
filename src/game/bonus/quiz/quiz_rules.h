#pragma once

#include <string_view>

// How the quiz show judges an answer and what it earns. The host only carries out the verdicts.
namespace nilo {

/// The pictures of a score light.
enum class score_frame { unlit, wrong, right };

/// Which score lights an answer sets.
enum class lights_set {
    left,  ///< The first question's.
    right, ///< The second question's.
    both,  ///< A third question decides the round, and both lights say how.
    shift, ///< Without end: the left light takes the right one's picture, and the right one shows the answer.
};

enum class quiz_outcome { go_on, win, loss };

/// How a visit to the show stands between questions.
struct quiz_tally {
    static constexpr int first_reward = 40;
    static constexpr int least_reward = 5;
    static constexpr int most_reward = 50;
    static constexpr int reward_rise = 5;
    static constexpr int reward_fall = 10;

    int question_score = 0;             ///< 0 nothing right yet, 1 one right answer, 2 the round is won.
    int question_reward = first_reward; ///< Stars for the next right answer.
    int question_streak = 0;            ///< Right answers in a row.
    int answered = 0;                   ///< Questions answered in this visit.
};

struct quiz_verdict {
    quiz_outcome outcome = quiz_outcome::go_on;
    bool extra_life = false; ///< A win on the second question is a clean sweep.
    int stars = 0;           ///< Paid for this answer.
    /// Whether the streak is held against the record. Not on a first right answer that comes second: the
    /// record waits for the streak to go on.
    bool record_check = false;
    lights_set lights = lights_set::left;
    score_frame shown = score_frame::wrong;
};

/// Counts one answer into the tally. Outside an endless run it is best of three.
quiz_verdict judge_answer(quiz_tally& tally, bool right, bool endless);

/// Sets the score lights that stand in the room (null for one that doesn't). A third question's answer needs
/// both.
void show_verdict(const quiz_verdict& verdict, score_frame* left, score_frame* right);

/// The host ends a right answer's reply on a page whose first line is exactly this, and says it nowhere else.
bool is_right_reply(std::string_view first_line);

/// The question after `current`: they all come in turn, the last followed by the first.
int next_question(int current, int question_max);

/// Raises the best streak to `streak` if that beats it. True if it did.
bool beat_record(double& record, int streak);

/// How many depth steps further back a placed seat goes, by its place among the seats (from 0). Each row of
/// twelve is layered so that a face drawn above its seat overlaps the seats behind it.
int seat_raise(int placed_index);

} // namespace nilo
