/*
 * Supplies the data that the shared arena code works from, and picks the prize for winning. The
 * row names the wave of enemies, the two blockades, the sounds and the smoke, and the class adds
 * only the choice of reward.
 */
#include "game/enemies/air/events/dark_gong.h"

#include "game/enemies/air/air_enemies.h"
#include "game/progression/pickups/drops.h"
#include "game/world/blockade.h"
#include "ids/art_air_scenery.h"

namespace nilo::air {
namespace {

constexpr auto wave = std::to_array<wave_member>({
    {&thunderbirds, {1090, 896}, 900},
    {&large_balloons, {880, 700}, 1100},
    {&large_balloons, {1980, 700}, 1100},
    {&evil_clouds, {1248, 448}, 1100},
    {&evil_clouds, {1568, 448}, 1100},
    {&evil_clouds, {1248, 896}, 1100},
    {&evil_clouds, {1568, 896}, 1100},
    {&clown_cars, {1408, 1152}, 900},
});

// The left kind of blockade stands at the right end, x 2272, and the right kind at x 608. The
// wave's places, from x 880 to 1980, all lie between them.
constexpr arena_row gong{.looks = arena_object_row(spr::ao_air_darkgong),
                         .way_on = {&ao_all_blockade::left_kind, {2272, 544}, southward, 10},
                         .way_back = {&ao_all_blockade::right_kind, {608, 544}, southward, 10},
                         .wave = wave,
                         .ring = snd::se_air_gong,
                         .ring_frames = 300,
                         .battle_music = snd::bm_air_arena,
                         .level_music = snd::bm_air_level,
                         .checkpoint = {64, 13},
                         .smoke_source = {0, 5},
                         .slowest_smoke = 2,
                         .fastest_smoke = 4};

} // namespace

ao_air_darkgong::ao_air_darkgong() : arena(gong) {}

void ao_air_darkgong::give_reward() {
    if (data().items.equipment[item_kind::wind].empty())
        send_item(world(), item_kind::wind, position());
    else
        item_homing(game(), position(), "air");
}

} // namespace nilo::air
