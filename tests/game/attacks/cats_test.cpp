/*
 * Plays the cats concept through simulated frames: a test picks a level with wield(), fires with a
 * charged or uncharged press, steps the world, then finds the resulting projectiles and companions
 * by kind and checks them. The fixture starts at level 0 with straight flight, so a test changes
 * only what it is about. Frame counts are exact and run on from one check to the next, so an added
 * step shifts the later expectations. The last test also covers the light concept.
 */
#include "game/attacks/arena.h"
#include "game/attacks/cat_shots.h"
#include "game/attacks/concept_growth.h"
#include "game/attacks/stacking_buff.h"
#include "game/presentation/rankup_banner.h"

#include "runtime/numbers.h"

#include <gmock/gmock.h>

#include <optional>

namespace nilo::testing {
namespace {

class cat_attacks : public arena {
protected:
    cat_attacks() {
        wield(concept_kind::cats, 0);
        worn().concept_basicmotion = worn().concept_chargedmotion = index_of(trajectory::straight);
    }

    // Matches the row's own kind, so an echo, which has a different one, is left out. Tests rely
    // on the order, taking front() as the oldest and back() as the newest. The pointers keep
    // nothing alive, so they must not be used once a projectile has left the world.
    std::vector<projectile*> all_of(const concept_shot& row) {
        std::vector<projectile*> found;
        for (projectile& each : world().all<projectile>(row.kind)) found.push_back(&each);
        return found;
    }
    int companions() { return count("pa_psy_cats_special"); }
};

TEST_F(cat_attacks, basic_cats_fan_their_heading_but_charged_ones_only_where_they_start_and_lean) {
    struct fan_case {
        int level;
        double charge;
        const concept_shot* row;
        int depth;
        double heading; ///< Of the one of three that leans up.
        /// How far out it starts, if it flies level: at its drawn tilt from the press, which facing left
        /// turns the other way, so that it starts below.
        std::optional<double> reach;
    };
    const fan_case cases[]{
        {0, 0, &shots::cool_cat, attack_depth, 10, std::nullopt},
        {2, 20, &shots::chonky_scratcher, 500, 0, 30},
        {3, 20, &shots::megachonky_scratcher, 550, 0, 60},
    };
    worn().concept_basicproj = worn().concept_chargedproj = 3;
    for (const int facing : {1, -1}) {
        for (const fan_case& each : cases) {
            SCOPED_TRACE(::testing::Message() << each.row->kind.name << " facing " << facing);
            player().face(facing);
            wield(concept_kind::cats, each.level);
            press_with_charge(each.charge);
            frames();
            const std::vector<projectile*> fan = all_of(*each.row);
            ASSERT_EQ(fan.size(), 3U);
            // The last of the three leans up. Its drawn angle changes sign with the facing while
            // its heading does not: facing left, the cool cat has angle -10 and heading 10.
            const projectile& top = *fan.back();
            EXPECT_EQ(top.depth, each.depth);
            EXPECT_EQ(top.angle, 10 * facing);
            EXPECT_EQ(top.path.move_angle, each.heading);
            // Level flight leaves y alone, so the frame already stepped doesn't disturb this. A
            // reach of 30 gives 30 * sin 10, about 5.21 px, above the start facing right and below
            // it facing left; 60 gives about 10.42.
            if (each.reach) {
                EXPECT_NEAR(start.y - top.y, facing * *each.reach * rt::sin_degrees(10), 0.001);
            }
            // The second facing reuses the same three kinds, so a cat left from the first would
            // break the count of three.
            for (projectile* cat : fan) cat->destroy();
            frames(30);
        }
    }
}

TEST_F(cat_attacks, a_scratcher_clings_to_what_it_hurts_until_its_scuffle_is_over) {
    wield(concept_kind::cats, 1);
    post& target = place_post(start + rt::vec2{60, 0}, 0, kickable_enemies);
    press_with_charge(0);
    const projectile& cat = *all_of(shots::scratcher_cat).front();
    // With contact on frame 1 the second hit falls on frame 41, inside these 42. The fade is due
    // 47 frames after contact; with the single step below, 42 of them have passed, which leaves 5
    // for the last check.
    EXPECT_EQ(hits_on(target, 42), 2) << "on contact, and forty frames later";
    EXPECT_EQ(cat.sprite, spr::pa_psy_cats_cloud);
    const rt::vec2 clinging = cat.position() - target.position();
    target.x += 3;
    frames();
    EXPECT_EQ(cat.position() - target.position(), clinging) << "it goes where its enemy goes";
    // The contact came in the first of those 43 frames.
    EXPECT_EQ(frames_until([&] { return cat.alpha < 1; }), 47 - (43 - 1));

    press_with_charge(0);
    const projectile& second = *all_of(shots::scratcher_cat).back();
    frames(5);
    target.attackable = false;
    EXPECT_EQ(frames_until([&] { return second.alpha < 1; }), 2) << "an enemy that can't be hurt lets it go";
    frames(40);

    // The enemy, made first, takes the touch's hit before the cat feels the touch.
    post& frail = place_post(start + rt::vec2{60, 0}, 0, kickable_enemies);
    frail.hp_current = 1;
    press_with_charge(0);
    const projectile& third = *all_of(shots::scratcher_cat).back();
    // Stops on the very frame the enemy starts dying, so the sprite check proves that the cat
    // landed by then and not later.
    frames_until([&] { return frail.dying(); });
    EXPECT_EQ(third.sprite, spr::pa_psy_cats_cloud) << "a cat whose touch fells its enemy still lands on it";
    EXPECT_EQ(frames_until([&] { return third.alpha < 1; }), 2);
}

TEST_F(cat_attacks, a_cool_cat_is_spent_by_an_enemy_that_feels_it_but_passes_through_one_that_does_not) {
    post& target = place_post(start + rt::vec2{60, 0}, 0, kickable_enemies);
    target.invulnerable = true;
    press_with_charge(0);
    const projectile& passing = *all_of(shots::cool_cat).front();
    frames(40);
    EXPECT_EQ(passing.alpha, 1);
    // The passing cat has to be gone before the next press, since front() below would otherwise
    // find it instead of the new one.
    frames(60);

    target.invulnerable = false;
    press_with_charge(0);
    const projectile& spent = *all_of(shots::cool_cat).front();
    EXPECT_EQ(hits_on(target, 10), 1);
    EXPECT_LT(spent.alpha, 1);
}

TEST_F(cat_attacks, each_stack_is_one_more_companion_and_the_newest_leaves_first) {
    wield(concept_kind::cats, 4);
    press_with_charge(40);
    frames(100);
    press_with_charge(40);
    frames();
    ASSERT_EQ(companions(), 2);
    std::vector<stacking_buff*> all;
    for (stacking_buff& each : world().all<stacking_buff>(kind_named("pa_psy_cats_special")))
        all.push_back(&each);
    // The companion of the first press is listed before the one the recast added. The clone is not
    // touched after it starts to fade, because it leaves the world before the last checks.
    stacking_buff& first = *all.front();
    stacking_buff& clone = *all.back();
    EXPECT_EQ(first.sprite, spr::pa_psy_cats_special);
    EXPECT_EQ(clone.sprite, spr::pa_psy_cats_sergeant);
    EXPECT_NE(clone.tint, rt::white);
    // The recast put both at two stacks; each decay takes one, and the companion that it brought.
    EXPECT_EQ(frames_until([&] { return clone.alpha < 1; }), 300);
    EXPECT_EQ(first.alpha, 1);
    EXPECT_EQ(frames_until([&] { return first.alpha < 1; }), 600);
    // The one still counted is first, fading but not yet removed. The recast below therefore lands
    // during its fade, when the stacks have gone from 2 through 1 to 0, and brings them back to 1.
    EXPECT_EQ(companions(), 1);

    press_with_charge(40);
    frames(2);
    EXPECT_EQ(companions(), 1) << "a recast brings the fading one back instead of making another";
    EXPECT_EQ(first.alpha, 1);
    EXPECT_EQ(first.buff_stacks, 1);
}

TEST_F(cat_attacks, a_companion_sends_out_a_homing_scratcher_every_second) {
    wield(concept_kind::cats, 4);
    worn().bonus_projspeed = -shots::scratcher_cat.speed; // The cat stays where it is made.
    press_with_charge(40);
    frames(58);
    EXPECT_EQ(count(shots::scratcher_cat.kind.name), 0);
    // Read before the step, because the companion sends the cat and then moves within one frame,
    // after which its position no longer tells where the cat began.
    const rt::vec2 stood = first("pa_psy_cats_special")->position();
    frames();
    ASSERT_EQ(count(shots::scratcher_cat.kind.name), 1);
    const projectile& cat = *all_of(shots::scratcher_cat).front();
    // Homing holds although the fixture wears straight motion, so a companion's cat doesn't follow
    // the worn style.
    EXPECT_EQ(cat.path.motion_type, trajectory::homing);
    EXPECT_EQ(cat.position(), (stood + rt::vec2{20, 0})) << "it leaves from where the companion stood, ahead";
    EXPECT_NE(first("pa_psy_cats_special")->position(), stood) << "the companion roams on in the same frame";
}

TEST_F(cat_attacks, a_cat_echo_loops_tighter_and_feeds_the_eclipse_and_the_cats) {
    eclipse_always();
    // Chosen to reach the ceiling: a kill by the air-cutter's echo in the flights tests adds 5,
    // which here would give 202, but the value stops at 200.
    data().thoughts.buff[thought::eclipse] = 197;
    press_with_charge(0);
    frames();
    const auto* echo = rt::instance_cast<projectile>(driver::first("pa_tho_psy_cats_level_0"));
    ASSERT_NE(echo, nullptr);
    EXPECT_NEAR(echo->path.move_factor, 65 * 5 / 360.0, 1e-9);
    EXPECT_NEAR(all_of(shots::cool_cat).front()->path.move_factor, 70 * 5 / 360.0, 1e-9);
    EXPECT_EQ(echo->tint, rt::black);
    EXPECT_EQ(echo->ele_affinity, element::tho);

    rt::instance_cast<attack>(driver::first("pa_tho_psy_cats_level_0"))->report_kill();
    frames();
    EXPECT_EQ(data().thoughts.buff[thought::eclipse], 200);
    EXPECT_EQ(concepts().exp[concept_kind::cats], 1);
}

TEST_F(cat_attacks, the_cats_and_light_announce_their_own_attacks_as_they_grow) {
    struct growth_case {
        concept_kind family;
        int level;
        const char* gained;
        const char* level_text;
    };
    constexpr growth_case cases[]{
        {concept_kind::cats, 0, "Cool Cat became Scratcher Cat! ", "Cats Lvl 1!"},
        {concept_kind::cats, 3, "You've learned Cat Companionship! ", "Cats Lvl 4!"},
        {concept_kind::light, 1, "You've learned Laser Ray! ", "Light Lvl 2!"},
        {concept_kind::light, 2, "Laser Ray became Laser Beam! ", "Light Lvl 3!"},
    };
    for (const growth_case& each : cases) {
        SCOPED_TRACE(each.level_text);
        wield(each.family, each.level);
        // One kill short of the next level, so the single enemy with 1 hp tips it over.
        concepts().exp[each.family] = kills_to_leave(each.level) - 1;
        post& doomed = place_post(start + rt::vec2{40, 0}, 0, kickable_enemies);
        doomed.hp_current = 1;
        press_with_charge(0);
        frames(30);
        EXPECT_THAT(texts(), ::testing::HasSubstr(each.level_text));
        auto* banner = world().first<ui_gui_rankuptext>();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->rankup_text[1], each.gained);
        banner->destroy();
        frames(60);
    }
}

} // namespace
} // namespace nilo::testing
