#pragma once

#include "game/world/dreams.h"
#include "runtime/random.h"

#include <array>
#include <span>
#include <string>

namespace nilo {

struct arena_wave_row;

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

/// The dreams that send enemies into the arena, in the order of their zones' codes. Each wave draws one of
/// them, and boss waves take their bosses by turns.
std::span<const dream_row* const> arena_dreams();

/// The dream whose enemies a wave sends out.
const dream_row& draw_wave_dream(rt::random_source& random);
/// One of its enemies, drawn at random for each spawn.
const arena_wave_row& draw_wave_row(const dream_row& dream, rt::random_source& random);

/// The warning that opens each wave of an endless run.
std::string rush_warning(bool bosses, int wave);

} // namespace colosseum
} // namespace nilo
