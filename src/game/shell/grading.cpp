/*
 * Turns a run's counts into whole grades, whose sum is the score that picks a title. Five
 * categories follow straight rules from a table; time has a function of its own, since its grade
 * also depends on the mission. A defeat is applied last, over the finished grades.
 */
#include "game/shell/grading.h"

#include "game/core/common_record.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <numeric>

namespace nilo {
namespace {

/// A grade that starts from `base` and moves with its figure, between 0 and `best`.
struct linear_grade {
    category graded;
    int base;
    double per_unit;
    int best;
};

// Damage of 7 earns 15 - 7 = 8, four deaths 15 - 20 = -5, held at 0, and 25 enemies 12.5, floored
// to 12. These best grades and the 20 for time add up to 100.
constexpr linear_grade linear_grades[] = {
    {category::damage, 15, -1, 15}, {category::deaths, 15, -5, 15},  {category::enemies, 0, 0.5, 20},
    {category::stars, 0, 0.01, 10}, {category::mission, 0, 0.2, 20},
};

int time_grade(double seconds, double mission) {
    constexpr double par = 360, limit = 600, half_mission = 50;
    constexpr int best_for_half = 10, best_for_more = 20;
    if (mission == 0 || seconds >= limit) return 0;
    const int best = mission <= half_mission ? best_for_half : best_for_more;
    // With a mission above 50, 480 seconds earn 20 * (1 - 120 / 240) = 10.
    return seconds < par ? best : rt::floor_to_int(best * (1 - (seconds - par) / (limit - par)));
}

} // namespace

int run_report::score() const {
    return std::accumulate(grade.begin(), grade.end(), 0);
}

run_report grade_run(const common_record& run, run_ending ending) {
    run_report report;
    report.figure[category::damage] = run.damage_taken;
    report.figure[category::deaths] = run.death_taken;
    report.figure[category::enemies] = run.enemy_defeated;
    report.figure[category::stars] = run.star_collected;
    report.figure[category::mission] = run.mission_completion;
    report.figure[category::time] = std::floor(run.dream_seconds);

    for (const linear_grade& rule : linear_grades) {
        const int earned = rt::floor_to_int(rule.base + rule.per_unit * report.figure[rule.graded]);
        report.grade[rule.graded] = std::clamp(earned, 0, rule.best);
    }
    report.grade[category::time] = time_grade(report.figure[category::time], run.mission_completion);
    // Has to follow the loop, which gives 15 for no damage and 15 for no deaths. The figures stay.
    if (ending == run_ending::defeat) report.grade[category::damage] = report.grade[category::deaths] = 0;
    return report;
}

dream_title title_for(int score) {
    constexpr int points_per_title = 20;
    // A score of 59 gives index 2. An index without a title becomes dreamlord.
    return from_index<dream_title>(score / points_per_title).value_or(dream_title::dreamlord);
}

} // namespace nilo
