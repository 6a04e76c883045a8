#pragma once

// Experience, levels and the attribute points that they bring.
namespace nilo {

struct gameplay_record;
struct stats_record;

/// The experience that it takes to leave a level.
constexpr double experience_to_leave(int level) {
    return 100.0 * level;
}

bool level_is_due(const stats_record& stats);

/// Turns experience into as many levels as it pays for, and those into unspent points.
void gain_levels(stats_record& stats);

/// Spends every unspent point on the dreamer's highest attributes, as many of them as the options say.
/// False when the options leave that to the player.
bool auto_raise(stats_record& stats, const gameplay_record& options);

} // namespace nilo
