#pragma once

#include "runtime/geometry.h"

#include <string_view>

// What a defeated enemy leaves behind: at most one prize, and at most one fountain of stars.
namespace nilo {

class game;

enum class prize { nothing, small_health, large_health, item, life, rainbow_orb };

/// Rolls run from 0 up to this.
inline constexpr double drop_roll_limit = 99;

// `luck` is the score of the last run plus the equipment's drop bonus.
prize prize_for(double roll, double luck);
int stars_for(double roll, double luck, int cr_value);

/// Makes both rolls and drops what they give. An item is one of the zone's; a prize above `best` is nothing.
void enemy_drop_table(game& played, rt::vec2 at, int cr_value, std::string_view zone,
                      prize best = prize::rainbow_orb);

} // namespace nilo
