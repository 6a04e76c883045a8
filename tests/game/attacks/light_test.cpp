/*
 * Runs the light concept's shots in a test world and checks, frame by frame, how they move, age,
 * hit and echo. A case either launches a shot row directly through `fire` or goes through the
 * button with `press_with_charge`, which is how the fans and the sun come about here. The worn
 * item and the dreamer are shared state: motion, steal and facing are set first and the shot is
 * made afterwards. Time passes only through the frames a case runs, so one more `frames()` shifts
 * the expected numbers that follow it.
 */
#include "game/attacks/arena.h"
#include "game/attacks/light_shots.h"
#include "game/attacks/stacking_buff.h"
#include "runtime/numbers.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace nilo::testing {
namespace {

class lights : public arena {
protected:
    lights() { wield(concept_kind::light, 0); }

    // Both motions get the same style, so it applies whether the row counts as a basic or a
    // charged shot. They stay on the item afterwards, until something sets them again.
    projectile& fire(const concept_shot& row, trajectory style) {
        worn().concept_basicmotion = worn().concept_chargedmotion = index_of(style);
        return *launch(world(), row, start);
    }
    // The pointers are good only while their instances live, so collect them again after running
    // frames in which one may end.
    template <class T = projectile>
    std::vector<T*> all_of(const rt::kind& kind) {
        std::vector<T*> found;
        for (T& each : world().all<T>(kind)) found.push_back(&each);
        return found;
    }
    // Dereferences the lookup at once, so a sun has to be in the world already.
    stacking_buff& sun() { return *world().first<stacking_buff>(kind_named("pa_lig_light_special")); }
};

/// Both are the same angle, to a thousandth of a degree.
MATCHER_P(same_angle, expected, "") {
    return std::abs(rt::angle_difference(arg, expected)) < 0.001;
}

TEST_F(lights, each_laser_sweep_grows_and_turns_its_own_way_on_either_facing) {
    struct sweep_case {
        trajectory style;
        int frames;
        double reach;    ///< The x scale, facing right.
        double angle;    ///< Facing right.
        rt::vec2 origin; ///< From the dreamer, facing right.
    };
    // By default a laser grows half a unit a frame, up to the cap of its sweep. The ellipses' tips lie
    // further out than a young beam reaches.
    constexpr rt::vec2 placed{30, 10};
    constexpr rt::vec2 pinned{20, 0};
    // Reach is 2 plus 0.5 a frame up to the cap: 2.5 after 1 frame, 30 after 56. The arc turns 2.5
    // degrees a frame from 90, so frame 59 gives 90 - 147.5 = -57.5; the orbit turns 8, so frame
    // 16 gives 90 - 128 = -38. The rebound's 9.984 at frame 20 is below the 12 that growth alone
    // would give, so there its ellipse sets the length.
    constexpr sweep_case cases[]{
        {trajectory::straight, 1, 2.5, 0, placed},      {trajectory::straight, 56, 30, 0, placed},
        {trajectory::arcing, 1, 2.5, 87.5, placed},     {trajectory::arcing, 36, 20, 0, placed},
        {trajectory::arcing, 59, 20, -57.5, placed},    {trajectory::orbital, 1, 2.5, 82, pinned},
        {trajectory::orbital, 16, 10, -38, pinned},     {trajectory::wavy, 1, 2.5, -141.680, placed},
        {trajectory::homing, 36, 20, 0, placed},        {trajectory::juggling, 1, 2.5, 84.114, pinned},
        {trajectory::rebound, 1, 2.5, -20.898, pinned}, {trajectory::rebound, 20, 9.984, -9.478, pinned},
    };
    for (const int facing : {1, -1}) {
        player().face(facing);
        for (const sweep_case& each : cases) {
            SCOPED_TRACE(::testing::Message()
                         << index_of(each.style) << " after " << each.frames << " facing " << facing);
            projectile& laser = fire(shots::laser_ray, each.style);
            frames(each.frames);
            // Facing left negates the scale, the angle and the sideways offset, but not the
            // height.
            EXPECT_NEAR(laser.scale.x, each.reach * facing, 0.001);
            EXPECT_THAT(laser.angle, same_angle(each.angle * facing));
            EXPECT_NEAR(laser.x - start.x, each.origin.x * facing, 0.001);
            EXPECT_NEAR(laser.y - start.y, each.origin.y, 0.001);
            laser.destroy();
        }
    }
}

TEST_F(lights, a_spent_laser_thins_out_as_it_slides_away_and_the_beam_lasts_twice_as_long) {
    // Frames from the first slide until it is gone: ten tenths of thickness and one more frame to go, or
    // twenty.
    for (const auto& [row, fade] : {std::pair{&shots::laser_ray, 11}, {&shots::laser_beam, 20}}) {
        // An orbital laser is pinned to the dreamer, so its first move of its own shows that the
        // sweep has ended.
        projectile& laser = fire(*row, trajectory::orbital);
        const rt::instance_id id = laser.id();
        frames(60);
        const rt::vec2 last = laser.position();
        frames();
        EXPECT_NEAR(rt::distance(laser.position(), last), 10, 0.001) << "it no longer follows the dreamer";
        // One frame of the slide was run above, which leaves 10 for the ray and 19 for the beam.
        // The laser is looked up by id because the reference is no use once it is gone.
        EXPECT_EQ(frames_until([&] { return !world().find(id); }), fade - 1);
    }
}

TEST_F(lights, a_circling_laser_echo_is_pinned_below_its_source) {
    eclipse_always();
    player().face(-1);
    fire(shots::laser_ray, trajectory::orbital);
    frames(2);
    // He moves after the echo was cast, so the echo has to follow him to pass. Facing left turns
    // the orbit's offset of 20 into -20, and the echo lies 20 lower than its source.
    player().x += 30;
    frames();
    const attack* echo = first("pa_tho_lig_light_level_2");
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->position(), player().position() + (rt::vec2{-20, 20}));
    EXPECT_EQ(echo->alpha, 0.4);
    EXPECT_EQ(echo->tint, rt::black);
}

TEST_F(lights, a_homing_laser_turns_toward_prey_within_reach) {
    place_post(start + rt::vec2{200, -150}, 0, kickable_enemies);
    projectile& laser = fire(shots::laser_ray, trajectory::homing);
    frames(3);
    // Fifteen after 3 frames is 5 degrees a frame. The prey is up and to the right, about 43
    // degrees from the beam's origin, so the turn is still under way.
    EXPECT_EQ(laser.angle, 15);
}

TEST_F(lights, a_laser_hits_three_times_a_second_and_never_steals_but_its_echo_does) {
    worn().concept_stealpercent = 0.5;
    post& target = place_post(start + rt::vec2{200, 10});
    fire(shots::laser_beam, trajectory::straight);
    EXPECT_EQ(hits_on(target, 60), 3);

    eclipse_always();
    fire(shots::laser_beam, trajectory::straight);
    frames();
    const attack* beam = first("pa_lig_light_level_3");
    const attack* echo = first("pa_tho_lig_light_level_3");
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(beam->charge_steal, 0);
    EXPECT_FALSE(beam->knockback);
    EXPECT_EQ(echo->charge_steal, 0.5);
    EXPECT_EQ(echo->y, beam->y + 20);
}

TEST_F(lights, duality_splits_each_shot_of_a_fan_into_two_waves_that_grow) {
    wield(concept_kind::light, 1);
    worn().concept_basicproj = 3;
    worn().concept_basicmotion = index_of(trajectory::straight);
    press_with_charge(0);
    // The split falls exactly in the 19th frame, so both sides of it are checked.
    frames(18);
    EXPECT_EQ(count("pa_lig_light_wave"), 0);
    frames();
    std::vector<double> headings;
    for (const projectile* wave : all_of(shots::light_wave.kind)) headings.push_back(wave->path.move_angle);
    // The shots head for -10, 0 and 10 degrees, and each gives a wave 45 degrees to either side:
    // -10 becomes -55 and 35.
    EXPECT_THAT(headings, ::testing::UnorderedElementsAre(-55, 35, -45, 45, -35, 55));
    const projectile& wave = *all_of(shots::light_wave.kind).front();
    const double size = wave.scale.y;
    frames(10);
    EXPECT_NEAR(wave.scale.y - size, 0.4, 0.001);
}

TEST_F(lights, echoes_of_light_fade_first_and_a_duality_echo_never_splits) {
    eclipse_always();
    worn().concept_basicmotion = index_of(trajectory::straight);
    wield(concept_kind::light, 1);
    press_with_charge(0);
    frames(30);
    EXPECT_EQ(count("pa_tho_lig_light_level_1"), 1);
    EXPECT_EQ(count("pa_lig_light_wave"), 2) << "only the source splits";
    EXPECT_EQ(count("pa_tho_lig_light_wave"), 2) << "but each of its waves casts an echo";

    wield(concept_kind::light, 0);
    press_with_charge(0);
    const rt::instance_id source = driver::first("pa_lig_light_level_0")->id();
    frames();
    const rt::instance_id echo = driver::first("pa_tho_lig_light_level_0")->id();
    // Counted from the source's making, the echo comes at 1 and is gone at 1 + 45 + 10 = 56; the
    // source goes at 60 + 10 = 70, so 14 frames remain.
    const int echo_gone = frames_until([&] { return !world().find(echo); });
    EXPECT_EQ(echo_gone, 45 + 10);
    // Its life is fifteen frames shorter, and it was cast a frame later; both fades take ten frames.
    EXPECT_EQ(frames_until([&] { return !world().find(source); }), (60 - 45) - 1);
}

TEST_F(lights, the_sun_grows_with_its_stacks_and_its_rays_carry_a_share_of_them) {
    wield(concept_kind::light, 4);
    press_with_charge(40);
    EXPECT_EQ(sun().scale.y, 1.5);
    frames();
    // Looked up afresh at each call, as rays come and go.
    const auto ray = [&] { return rt::instance_cast<attack>(driver::first("pa_lig_light_laser")); };
    ASSERT_NE(ray(), nullptr);
    EXPECT_EQ(ray()->move_dir, -1) << "the first ray goes left, a little upward";
    EXPECT_GT(ray()->angle, -41);
    EXPECT_LT(ray()->angle, -4);

    frames(30);
    press_with_charge(40);
    frames();
    EXPECT_EQ(sun().scale.y, 2.5);
    // One frame has been run since the recast, so 299 of the 300 remain.
    EXPECT_EQ(frames_until([&] { return sun().buff_stacks == 1; }), 300 - 1)
        << "half the duration after the recast";
    EXPECT_EQ(sun().scale.y, 2.0) << "a sun that has decayed is larger than a fresh one";
    frames(600);
    ASSERT_EQ(sun().buff_stacks, 0);
    frames(8);
    EXPECT_EQ(all_of<attack>(shots::sun_ray.kind).back()->base_damage, 0) << "a ray fired at no stack";
}

TEST_F(lights, a_sun_ray_sits_on_the_rim_for_a_second_however_long_the_item_makes_shots_last) {
    // Worn before the sun is cast, so it would show in the ray's life if it counted there.
    worn().bonus_projduration = 30;
    wield(concept_kind::light, 4);
    press_with_charge(40);
    frames();
    const attack& ray = *first("pa_lig_light_laser");
    // It was made in the frame just run.
    EXPECT_EQ(frames_until([&] { return ray.scale.y < 1; }), 60 - 1);
}

} // namespace
} // namespace nilo::testing
