/*
 * Sizes the waves, picks where their enemies come down, and draws the dream and the table row they
 * are taken from. Draws go through the caller's random source; the only state kept here is the
 * list of dreams with an arena, built at its first use.
 */
#include "game/bonus/colosseum/waves.h"

#include "game/enemies/boss/dream_arena.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <span>
#include <vector>

namespace nilo::colosseum {
namespace {

constexpr int first_total = 10;
constexpr int most_total = 30;
constexpr int first_at_once = 2;
constexpr int most_at_once = 10;

// Where the dreamer stands near a wall, only the far side has room.
constexpr double left_side_only = floor_left + spawn_clearance;
constexpr double right_side_only = floor_right - spawn_clearance;

} // namespace

wave_size first_wave(int wave) {
    // Wave 5 sends 15 enemies, 7 at once. The second number stops rising at wave 8 and the first
    // at wave 20.
    return {std::min(first_total + wave, most_total), std::min(first_at_once + wave, most_at_once)};
}

void wave_size::grow() {
    if (max_spawns < most_at_once) ++max_spawns;
    if (total_spawns < most_total) ++total_spawns;
}

int draw_spawn_x(double player_x, rt::random_source& random) {
    const auto right_of = [&] {
        // Rounding up here and down on the left keeps the full clearance: from 1000.5 the draw
        // starts at 1257 on the right and ends at 744 on the left.
        return random.integer(static_cast<int>(std::ceil(player_x + spawn_clearance)), floor_right);
    };
    const auto left_of = [&] {
        return random.integer(floor_left, static_cast<int>(std::floor(player_x - spawn_clearance)));
    };
    // The limits are 736 and 1632. Between them neither range is empty: at 736 the left one is
    // just 480.
    if (player_x < left_side_only) return right_of();
    if (player_x < right_side_only) return random.integer(0, 1) == 0 ? left_of() : right_of();
    return left_of();
}

int column_centre(int x) {
    // 1000 lies 8 into its column, which starts at 992, so the result is 1008.
    return x - x % column_width + column_width / 2;
}

std::span<const dream_row* const> arena_dreams() {
    static const std::vector<const dream_row*> found = [] {
        std::vector<const dream_row*> with_arena;
        for (const dream_row& dream : dreams)
            if (dream.arena) with_arena.push_back(&dream);
        std::ranges::sort(
            with_arena, [](const dream_row* one, const dream_row* other) { return one->zone < other->zone; });
        return with_arena;
    }();
    return found;
}

const dream_row& draw_wave_dream(rt::random_source& random) {
    const std::span<const dream_row* const> among = arena_dreams();
    return *among[random.integer(0, static_cast<int>(among.size()) - 1)];
}

const arena_wave_row& draw_wave_row(const dream_row& dream, rt::random_source& random) {
    // The dream must have an arena, as those from arena_dreams() do.
    const std::span<const arena_wave_row> table = dream.arena->waves;
    return table[random.integer(0, static_cast<int>(table.size()) - 1)];
}

std::string rush_warning(bool bosses, int wave) {
    return fmt::format("{} RUSH: WAVE {}!", bosses ? "BOSS" : "ENEMY", wave);
}

} // namespace nilo::colosseum
