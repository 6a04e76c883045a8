/*
 * Makes air-cutters directly, without a press, and checks where each trajectory has carried them
 * after a set number of frames. Expected points are offsets from the start with y growing
 * downward, so a climb is negative. launch() gives the style through the worn equipment, while
 * echoes are either built by hand in their own role or left to appear beside a shot when the
 * eclipse allows.
 */
#include "game/attacks/sword_shots.h"
#include "game/player/stage.h"
#include "game/rules/thought_rules.h"
#include "runtime/numbers.h"

#include <set>

namespace nilo::testing {
namespace {

class flights : public stage {
protected:
    // The worn motion must be written before the projectile is made and aimed, as its style comes
    // from there; even a random one is settled by the time this returns.
    projectile& launch(trajectory style, double heading = 0) {
        data().equipment.concept_basicmotion = index_of(style);
        auto& shot = world().create<projectile>(start, attack_depth, shots::air_cutter);
        shot.aim(heading);
        return shot;
    }
    projectile* echo() { return world().first<projectile>(shots::air_cutter.echo_kind); }
};

TEST_F(flights, each_trajectory_reaches_its_point_on_either_facing) {
    struct flight_case {
        trajectory style;
        int frames;
        rt::vec2 offset;
        double angle;
    };
    // An air-cutter, headed 30 degrees up.
    constexpr flight_case cases[]{
        {trajectory::straight, 10, {60.622, -35}, 30},
        {trajectory::arcing, 55, {649.42, 354.828}, 205},
        {trajectory::orbital, 30, {-74.314, 66.913}, 132},
        {trajectory::wavy, 40, {272.111, -191.31}, 20},
        {trajectory::juggling, 25, {129.015, -129.641}, 98.571},
        {trajectory::rebound, 25, {240.296, 109.421}, 398.571},
    };
    // Facing left mirrors x and the angle but not y. The straight row is 10 frames of 7 px at 30
    // degrees: 70 * cos 30 = 60.622 across and 35 up. Angles are compared unwrapped, so the
    // rebound's 398.571 must not be shortened to 38.571.
    for (const int facing : {1, -1}) {
        player().face(facing);
        for (const flight_case& each : cases) {
            SCOPED_TRACE(index_of(each.style) * facing);
            projectile& shot = launch(each.style, 30);
            frames(each.frames);
            EXPECT_NEAR(shot.x - start.x, each.offset.x * facing, 0.001);
            EXPECT_NEAR(shot.y - start.y, each.offset.y, 0.001);
            EXPECT_NEAR(shot.angle, each.angle * facing, 0.001);
        }
    }
}

// An echo circles 20 px lower, on a shorter loop, and facing left it turns its own way round.
TEST_F(flights, an_echo_follows_its_own_loops_under_the_dreamer) {
    struct echo_case {
        trajectory style;
        int facing;
        int frames;
        rt::vec2 offset;
        double angle;
    };
    // Left-facing values are written out, as an orbit isn't simply mirrored. Both orbital points
    // lie 100 px from a centre 20 px under the start: the left one is 95.106 across and 30.902
    // above that centre.
    constexpr echo_case cases[]{
        {trajectory::orbital, 1, 30, {-74.314, 86.913}, 132},
        {trajectory::orbital, -1, 30, {95.106, -10.902}, 288},
        {trajectory::juggling, 1, 25, {122.854, -113.214}, 108.462},
        {trajectory::juggling, -1, 25, {-122.854, -113.214}, -108.462},
        {trajectory::rebound, 1, 25, {232.699, 117.400}, 408.462},
        {trajectory::rebound, -1, 25, {-232.699, 117.400}, -408.462},
    };
    for (const echo_case& each : cases) {
        SCOPED_TRACE(index_of(each.style) * each.facing);
        player().face(each.facing);
        auto& shadow = world().create<projectile>(start + rt::vec2{0, echo_drop}, attack_depth,
                                                  shots::air_cutter, projectile::role::echo);
        shadow.path.motion_type = each.style;
        shadow.aim(30);
        frames(each.frames);
        EXPECT_NEAR(shadow.x - start.x, each.offset.x, 0.001);
        EXPECT_NEAR(shadow.y - start.y, each.offset.y, 0.001);
        EXPECT_NEAR(shadow.angle, each.angle, 0.001);
    }
}

TEST_F(flights, homing_turns_five_degrees_a_frame_toward_prey_in_range_and_stays_near_without) {
    post& target = place_post(start + rt::vec2{0, -180}, 0, kickable_enemies);
    projectile& shot = launch(trajectory::homing);
    shot.path.wander = {100, 0};
    frames(3);
    EXPECT_EQ(shot.angle, 15);
    // It turns first and then moves 7 px: at 5, 10 and 15 degrees that sums to about 20.6 across
    // and 3.6 up, or (21, -4) in whole pixels.
    EXPECT_EQ(shot.position(), start + (rt::vec2{21, -4}));

    target.y -= 300;
    frames();
    EXPECT_EQ(shot.angle, 10);
    frames(60);
    EXPECT_LT(rt::distance(shot.position(), start + shot.path.wander), 170);
}

TEST_F(flights, a_random_style_is_drawn_for_each_projectile) {
    std::set<trajectory> drawn;
    for (int shot = 0; shot < 100; ++shot) drawn.insert(launch(trajectory::random).path.motion_type);
    // If the draw is even, 100 shots miss one of the seven styles about once in 700,000 runs.
    EXPECT_EQ(drawn.size(), 7U);
    EXPECT_FALSE(drawn.contains(trajectory::random));
}

TEST_F(flights, a_wave_lives_seventy_frames_and_hits_twice) {
    post& target = place_post(start);
    const rt::instance_id shot = launch(static_cast<trajectory>(99)).id();
    int hits = 0;
    // Resetting health to 1000 each frame makes any lower value a hit from that frame. The shot is
    // looked up by id, because a reference would dangle once it is gone.
    EXPECT_EQ(frames_until([&] {
                  hits += std::exchange(target.hp_current, 1000) < 1000 ? 1 : 0;
                  return !world().find(shot);
              }),
              70);
    EXPECT_EQ(hits, 2);
}

TEST_F(flights, an_echo_shadows_its_source_with_mastery_and_feeds_the_eclipse) {
    records& all = data();
    all.equipment.concept_eclipsechance = 100;
    all.thoughts.buff[thought::eclipse] = buff_unconscious_off;
    launch(trajectory::orbital);
    frames();
    EXPECT_EQ(echo(), nullptr);

    all.thoughts.buff[thought::eclipse] = 110;
    player().buff_duration[thought::eclipse] = 1000;
    all.stats.player_attribute[attribute::mastery] = 200;
    player().face(-1);
    // The default heading of 0 matters: at 30 degrees, the left-facing orbital echo in the table
    // above ends 60 degrees round from its mirrored source, so the two wouldn't line up.
    const projectile& source = launch(trajectory::orbital);
    frames(30);
    ASSERT_EQ(world().count(shots::air_cutter.echo_kind), 1);
    EXPECT_NEAR(echo()->x, source.x, 0.001);
    EXPECT_NEAR(echo()->y, source.y + 20, 0.001);
    EXPECT_GE(echo()->base_damage, 109);
    EXPECT_LT(source.base_damage, 20);
    EXPECT_EQ(echo()->ele_affinity, element::tho);

    echo()->report_kill();
    frames();
    EXPECT_EQ(all.thoughts.buff[thought::eclipse], 115);
    EXPECT_EQ(all.concepts.exp[concept_kind::swords], 1);
}

} // namespace
} // namespace nilo::testing
