#include "game/bonus/colosseum/waves.h"

#include "game/enemies/air/air_enemies.h"
#include "game/enemies/psy/psy_enemies.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <span>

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

const std::array<wave_row, 11> air_wave{{
    {&air::cloud_giants, 1000, 1100},
    {&air::large_balloons, 1000, 1100},
    {&air::clown_cars, 1000, 1000},
    {&air::passengers, 1000, 800},
    {&air::evil_clouds, 1000, 1100},
    {&air::killer_clowns, 1000, 900},
    {&air::thunderbirds, 938, 900},
    {&air::jacks_in_the_box, 1120, 900},
    {&air::ground_launchers, 1126, 800},
    {&air::wind_elementals, 1088, 1100},
    {&air::circus_tents, 1092, 1200},
}};

const std::array<wave_row, 10> psy_wave{{
    {&psy::mice, 1000, 800},
    {&psy::striped_balls, 1000, 1100},
    {&psy::large_slimes, 1000, 800},
    {&psy::eye_flies, 1000, 800},
    {&psy::teletentacles, 1000, 1000},
    {&psy::tentacle_rifts, 1028, 1200},
    {&psy::elder_brains, 1000, 900},
    {&psy::autopitchers, 1091, 900},
    {&psy::hairballs, 1135, 900},
    {&psy::catillithids, 1000, 800},
}};

wave_size first_wave(int wave) {
    return {std::min(first_total + wave, most_total), std::min(first_at_once + wave, most_at_once)};
}

void wave_size::grow() {
    if (max_spawns < most_at_once) ++max_spawns;
    if (total_spawns < most_total) ++total_spawns;
}

int draw_spawn_x(double player_x, rt::random_source& random) {
    const auto right_of = [&] {
        return random.integer(static_cast<int>(std::ceil(player_x + spawn_clearance)), floor_right);
    };
    const auto left_of = [&] {
        return random.integer(floor_left, static_cast<int>(std::floor(player_x - spawn_clearance)));
    };
    if (player_x < left_side_only) return right_of();
    if (player_x < right_side_only) return random.integer(0, 1) == 0 ? left_of() : right_of();
    return left_of();
}

int column_centre(int x) {
    return x - x % column_width + column_width / 2;
}

const wave_row& draw_wave_row(wave_element element, rt::random_source& random) {
    const std::span<const wave_row> table = element == wave_element::air
                                                ? std::span<const wave_row>(air_wave)
                                                : std::span<const wave_row>(psy_wave);
    return table[random.integer(0, static_cast<int>(table.size()) - 1)];
}

std::string rush_warning(bool bosses, int wave) {
    return fmt::format("{} RUSH: WAVE {}!", bosses ? "BOSS" : "ENEMY", wave);
}

} // namespace nilo::colosseum
