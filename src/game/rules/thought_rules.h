#pragma once

#include "game/core/vocabulary.h"

// The eleven thoughts: their words, their costs and how they grow with use.
namespace nilo {

struct records;
struct stats_record;
struct thoughts_record;

struct thought_row {
    std::string_view name;  ///< In menus.
    std::string_view shout; ///< In the bubble of a cast.
};

const thought_row& row_of(thought which);

/// Each tablet teaches the next thought; the first is known from the start.
bool is_learned(thought which, const stats_record& stats);
/// "???" until the thought is learned.
std::string_view thought_name(thought which, const stats_record& stats);

// A buff's value counts its progress from 0 to 99, plus 100 while it is on. At full progress the thought is
// unconscious: it costs nothing, and stays as it is switched.
inline constexpr double buff_unconscious_off = 100;
inline constexpr double buff_unconscious_on = 200;
inline constexpr double unconscious_cost = -1;

bool buff_is_on(const thoughts_record& thoughts, thought which);
bool is_unconscious(const thoughts_record& thoughts, thought which);
/// Switches an unconscious thought on or off.
void toggle_unconscious(thoughts_record& thoughts, thought which);
/// Ends a buff whose time has run out. It keeps its progress; an unconscious one never runs out.
void expire_buff(thoughts_record& thoughts, thought which);

/// What the thought costs in MP with the present mastery and equipment.
double thought_cost(const records& all, thought which);
/// Makes a thought the current one, with its cost.
void select_thought(records& all, thought which);

/// The uses that take a levelled thought from `level` to the next.
int credits_to_leave(int level);
/// One use of a levelled thought. True when that raises its level.
bool credit_levelled_thought(thoughts_record& thoughts, thought which);

enum class buff_growth { none, progressed, became_unconscious };

/// One use of a buff, which also turns it on unless it is unconscious already.
buff_growth credit_buff(records& all, thought which);

/// The points of resolve that make a length of time twice as long.
inline constexpr int resolve_to_double_time = 50;
/// A length of time, 2 % longer for each point of resolve, in whole frames.
int scaled_by_resolve(const records& all, int frames);

} // namespace nilo
