#pragma once

#include <string>

namespace rt {
class canvas;
}

namespace nilo {

struct common_record;

/// What the box in the top right corner tells during a race.
struct race_standing {
    bool first = false; ///< The dreamer's place.
    int best = 0;       ///< Tenths of a second.
    int time = 0;       ///< Tenths of a second; 0 before the start, shown as "__._s".
    double alpha = 1;
};

/// "12.3s".
std::string race_time_text(int tenths);

void draw_race_box(rt::canvas& target, const common_record& common, const race_standing& standing);

} // namespace nilo
