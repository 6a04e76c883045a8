#pragma once

#include "game/core/vocabulary.h"

namespace nilo {

struct common_record;

/// What a run is graded on, in the order of the results screen.
enum class category { damage, deaths, enemies, stars, mission, time };
template <>
inline constexpr auto names_of<category> = words("damage", "deaths", "enemies", "stars", "mission", "time");

enum class run_ending { victory, defeat };

struct run_report {
    by_enum<category, double> figure;
    by_enum<category, int> grade;

    /// From 0 to 100.
    int score() const;
};

/// A defeat earns nothing for damage and deaths.
run_report grade_run(const common_record& run, run_ending ending);

dream_title title_for(int score);

} // namespace nilo
