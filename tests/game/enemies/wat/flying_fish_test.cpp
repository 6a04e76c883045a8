/*
 * Follows a flying fish frame by frame through a whole leap, through a tumble after a sword blow,
 * and in the real room that holds one. The first two tests run on a bare stage, where a placed
 * fish finds its own starting point beside the dreamer and a summoned one stays where it is put.
 * Expected values are signed by the facing, so they hold for a leap to either side.
 */
#include "game/enemies/wat/wat_enemies.h"

#include "game/enemies/placing.h"
#include "game/world/level.h"
#include "ids/rooms.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace nilo::wat {
namespace {

using fish_stage = testing::placing_stage;

TEST_F(fish_stage, a_fish_leaps_from_under_the_dreamer_over_their_head_in_a_hundred_and_twenty_five_frames) {
    enemy& fish = place(flying_fish, 300, 0);
    const rt::vec2 dreamer = player().position();
    frames(1);
    const int from = fish.facing();
    EXPECT_EQ(fish.y, dreamer.y + 400);
    EXPECT_EQ(fish.angle, 90 * from);
    const double x0 = fish.x;
    EXPECT_GE(std::abs(x0 - dreamer.x), 100);
    EXPECT_LE(std::abs(x0 - dreamer.x), 200);

    double top = fish.y;
    rt::vec2 last = fish.position();
    double last_angle = fish.angle;
    int leap = 0;
    while (leap < 300) {
        frames(1);
        ++leap;
        // The leap is over once the fish is back at its starting height and angle. This check
        // comes before the three values are updated, so they still describe the last frame of the
        // leap and not the new placing.
        if (fish.y == dreamer.y + 400 && std::abs(fish.angle) == 90 && leap > 1) break;
        top = std::min(top, fish.y);
        last = fish.position();
        last_angle = fish.angle;
    }
    EXPECT_EQ(leap, 126) << "125 frames of leaping, and a frame to be placed again";
    EXPECT_EQ(top, dreamer.y - 176);
    EXPECT_EQ((last.x - x0) * from, 384);
    // From 90 to -135 is 225 degrees, which is 1.8 for each of the 125 frames, the same rate at
    // which the tumbling fish turns.
    EXPECT_NEAR(last_angle, -135 * from, 1e-9);
}

TEST_F(fish_stage, a_summoned_fish_is_there_at_once_and_a_sword_sends_it_tumbling) {
    enemy& fish = flying_fish.summon(world(), {home + 300, floor_y - 100});
    EXPECT_EQ(fish.alpha, 1);
    EXPECT_TRUE(fish.attackable);
    EXPECT_GT(fish.player_damage, 0);
    EXPECT_EQ(fish.row().ele_type, "psy");

    fish.asleep = false;
    frames(20);
    const int spin = fish.facing();
    EXPECT_TRUE(strike_with(fish, element::nor));
    EXPECT_TRUE(fish.knockback);
    const int away = fish.x > player().x ? 1 : -1;
    EXPECT_EQ(fish.run_speed, 8 * away);
    EXPECT_EQ(fish.jump_speed, -6);
    const double angle = fish.angle;
    const double before = fish.x;
    frames(1);
    EXPECT_EQ(fish.x - before, 8 * away);
    EXPECT_NEAR(fish.angle, angle - 1.8 * spin, 1e-9);
    strike_with(fish, element::nor);
    // The one frame since the first blow took 0.2 off the speed of 8; a renewed tumble would show
    // 8 again.
    EXPECT_NEAR(std::abs(fish.run_speed), 7.8, 1e-9) << "a second knockback does not renew the tumble";
    frames_until([&] { return !fish.knockback; });
}

using testing::first_hall;

TEST_F(first_hall, the_first_hall_of_the_water_dream_holds_a_fish_that_leaps_past_the_dreamer) {
    const enemy* fish = enter(rm::wat_a_00_00, "ao_wat_flyingfish_tracked");
    ASSERT_TRUE(fish);
    EXPECT_TRUE(until([&] { return fish->y < player().y; }, 200)) << "it leaps up past the dreamer";
}

} // namespace
} // namespace nilo::wat
