#pragma once

#include "runtime/random.h"

#include <array>
#include <string>

namespace nilo {

struct enemy_trio;

// What the cage sends out: how many, where, and who.
namespace colosseum {

/// The open floor of the arena, where enemies may appear.
inline constexpr int floor_left = 480;
inline constexpr int floor_right = 1888;
/// Nothing appears nearer to the dreamer than this.
inline constexpr int spawn_clearance = 256;
inline constexpr int column_width = 32;

/// How many enemies a wave sends out, and how many of them may be about at once.
struct wave_size {
    int total_spawns;
    int max_spawns;

    /// Each wave brings one more enemy, and allows one more about, up to a limit.
    void grow();
};
wave_size first_wave(int wave);

/// Where the next enemy comes down, before it is snapped to a column: well clear of the dreamer at
/// `player_x`, on whichever side has room, either side as likely where both do.
int draw_spawn_x(double player_x, rt::random_source& random);
/// The middle of the column that holds `x`.
int column_centre(int x);

/// One kind that an enemy wave can send out, and where it stands when it comes.
struct wave_row {
    const enemy_trio* who;
    double y;
    int depth;
};

/// The enemies of the two dreams, one drawn at random for each spawn. A wave draws its table afresh each
/// time.
enum class wave_element { air, psy };
extern const std::array<wave_row, 11> air_wave;
extern const std::array<wave_row, 10> psy_wave;

const wave_row& draw_wave_row(wave_element element, rt::random_source& random);

/// The warning that opens each wave of an endless run.
std::string rush_warning(bool bosses, int wave);

} // namespace colosseum
} // namespace nilo
