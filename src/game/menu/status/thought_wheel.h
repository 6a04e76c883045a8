#pragma once

namespace rt {
class canvas;
}

namespace nilo {

struct records;
struct stats_record;

/// The current thought's name on its plate.
void draw_thought_row(rt::canvas& target, const stats_record& stats);
/// The row opened up, with the thoughts before and after the current one.
void draw_thought_wheel(rt::canvas& target, const records& all, double clock);

} // namespace nilo
