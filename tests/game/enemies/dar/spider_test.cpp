/*
 * Watches spiders hang, bob, flinch and take hits, first among enemies placed by hand and then in
 * a real hall. A spider's drop is measured as y minus anchor.y, which grows downward from the top
 * of its thread. The bobbing goes on while the spider is asleep or out of view and stops only for
 * enemy_paused, so the tests set asleep by hand and check that it stays set.
 */
#include "game/enemies/dar/dar_enemies.h"

#include "game/enemies/placing.h"
#include "game/world/level.h"
#include "ids/rooms.h"
#include "runtime/drawing/canvas.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace nilo::dar {
namespace {

using spider_stage = testing::placing_stage;

TEST_F(spider_stage, a_spider_drops_from_its_thread_top_to_a_floor_and_later_drifts_through_it) {
    // Twenty spiders are tried, so that the range from 0 to 60 is checked on many first drops.
    for (int each = 0; each < 20; ++each) {
        const enemy& high = place(spiders, 300 + 40 * each, 300);
        EXPECT_GE(high.y - high.anchor.y, 0);
        EXPECT_LE(high.y - high.anchor.y, 60);
    }
    enemy& low = place(spiders, -300, 20);
    // The body reaches 15 below the spider's y, so it rests at floor_y - 16, only 4 below the
    // height of 20 at which it was placed.
    EXPECT_EQ(low.y + 15 + 1, floor_y) << "the first drop stops on the floor";
    low.asleep = true;

    double highest = low.y;
    double lowest = low.y;
    for (int frame = 0; frame < 20000; ++frame) {
        frames(1);
        // Since y grows downward, the smallest value is the highest point.
        highest = std::min(highest, low.y);
        lowest = std::max(lowest, low.y);
    }
    EXPECT_GE(highest, low.anchor.y + 1) << "it never climbs up to the top of its thread";
    EXPECT_GT(lowest, floor_y) << "its bobbing does not heed the floor";
    EXPECT_TRUE(low.asleep) << "in view all along, it sleeps on";
}

TEST_F(spider_stage, a_spider_bobs_out_of_view_but_not_while_enemies_are_paused_and_light_hits_it_harder) {
    enemy& far = place(spiders, 2000, 300);
    far.asleep = true;
    const double start = far.y;
    frames_until([&] { return far.y != start; });
    common().enemy_paused = true;
    const double held = far.y;
    frames(500);
    EXPECT_EQ(far.y, held);
    common().enemy_paused = false;

    strike_with(far, element::lig, 4);
    EXPECT_EQ(far.hp_current, far.hp_max) << "out of view, it cannot be hit";
    enemy& near = place(spiders, 0, 300);
    near.asleep = true;
    const rt::vec2 at = near.position();
    strike_with(near, element::lig, 4);
    const double lost = near.hp_max - near.hp_current;
    // A damage of 4 becomes 6 on the weakness (4 * 1.5), and 9 when the hit is also critical (6 *
    // 1.5).
    EXPECT_TRUE(lost == 6 || lost == 9) << lost;
    EXPECT_TRUE(near.asleep);
    EXPECT_EQ(near.position(), at) << "a knockback does not budge it";
}

TEST_F(spider_stage, a_flinching_spider_blushes_but_its_thread_does_not) {
    enemy& spider = place(spiders, 100, 300);
    // Arming the timer directly makes it flinch without a hit.
    spider.timers.arm(enemy::flinch_timer, 30);
    frames(1);
    const rt::draw_list& drawn = world().canvas().list();
    int blushing = 0;
    // Sums the quads drawn with the flinch shader; a tinted thread would add its own and push the
    // count past one.
    for (const rt::batch& batch : drawn.batches)
        if (batch.effect == rt::shader{spider.row().flinch_tint}) blushing += batch.quad_count;
    EXPECT_EQ(blushing, 1) << "only the spider itself";
}

using testing::first_hall;

TEST_F(first_hall, the_first_hall_of_the_dark_dream_holds_a_spider_in_sight) {
    const enemy* spider = enter(rm::dar_a_00_00, "ao_dar_spider_tracked");
    ASSERT_TRUE(spider);
    EXPECT_LE(spider->y - spider->anchor.y, 60);
    frames(1);
    EXPECT_LT(spider->y - common().view_y, common().game_height) << "in sight of the dreamer";
    EXPECT_LT(std::abs(spider->x - player().x), 200);
}

} // namespace
} // namespace nilo::dar
