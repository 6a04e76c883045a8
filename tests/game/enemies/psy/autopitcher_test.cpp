/*
 * Times the pitcher and its ball to the frame. The pitcher's count runs only while it is awake,
 * and the tests read it through frames_until_a_ball, which gives the number of frames until a ball
 * exists. That helper looks for any ball, so an earlier one has to be gone before the next throw
 * can be timed.
 */
#include "game/enemies/psy/psy_stage.h"

#include <utility>

namespace nilo::psy::testing {
namespace {

class pitching : public psy_stage {
protected:
    static constexpr std::string_view ball = "ao_psy_ball_untracked";

    int frames_until_a_ball() { return frames_until_one(ball); }
};

TEST_F(pitching, a_pitcher_throws_124_frames_after_waking_and_then_every_256_from_the_top_of_its_arm) {
    for (const double side : {300, -300}) {
        enemy& pitcher = place(autopitchers, side, 16);
        EXPECT_EQ(frames_until_a_ball(), 124) << side;
        enemy& thrown = the(ball);
        // The same offset holds on both sides, so the point of release is not mirrored with the
        // pitcher.
        EXPECT_NEAR(thrown.x, pitcher.x + 2.70, 0.01) << side;
        EXPECT_NEAR(thrown.y, pitcher.y - 30.88, 0.01) << side;
        thrown.destroy();
        EXPECT_EQ(frames_until_a_ball(), 256) << side;
        the(ball).destroy();
        pitcher.destroy();
    }
}

TEST_F(pitching, a_pitcher_out_of_sight_stops_where_it_is_and_goes_on_from_there) {
    enemy& pitcher = place(autopitchers, 300, 16);
    frames(80);
    pitcher.x += 3000;
    frames(100);
    EXPECT_TRUE(pitcher.asleep);
    pitcher.x -= 3000;
    // Of the 124 frames 80 are already spent, and the 100 out of view do not count. The 44 left
    // and one frame to wake make 45.
    EXPECT_EQ(frames_until_a_ball(), 1 + 124 - 80);
}

TEST_F(pitching, a_ball_flies_on_fading_for_125_frames_unless_a_wall_stops_it) {
    enemy& pitcher = place(autopitchers, 400, 16);
    frames_until_a_ball();
    the(ball).y = 150; // High enough that it never comes down to the floor.
    EXPECT_EQ(frames_until_none(ball), 125);

    wall_at(150);
    frames_until_a_ball();
    const enemy& thrown = the(ball);
    rt::vec2 last = thrown.position();
    frames(1);
    // The exchange hands back the last position while storing the current one, so this ends in the
    // first frame that finds the ball where it was.
    frames_until([&] { return std::exchange(last, thrown.position()) == thrown.position(); });
    // The ball comes from the right, so it must still be on that side of the wall, whose right
    // edge is one cell past 150.
    EXPECT_GE(thrown.x, home + 150 + cell) << "it stops at the wall";
    // It fades from the frame after the one that met the wall, which is the first that finds it still.
    EXPECT_EQ(frames_until_none(ball), 25);
    pitcher.destroy();
}

TEST_F(pitching, a_hit_breaks_a_ball_for_a_defeat_and_a_kill_but_no_experience) {
    place(autopitchers, 300, 16);
    frames_until_a_ball();
    const enemy& thrown = the(ball);
    EXPECT_TRUE(thrown.is(large_enemies));
    const auto defeated = common().enemy_defeated;
    const auto experience = stats().player_totalxp;
    blow& breaking = aim(thrown, 1);
    // The hit, the payment and the removal each take a frame.
    frames(3);
    EXPECT_EQ(count(ball), 0);
    EXPECT_EQ(common().enemy_defeated, defeated + 1);
    EXPECT_EQ(stats().player_totalxp, experience);
    EXPECT_EQ(breaking.credits, 1);
}

} // namespace
} // namespace nilo::psy::testing
