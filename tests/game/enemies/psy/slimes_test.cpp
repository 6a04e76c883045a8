/*
 * Drives large slimes in a live world through waiting, hopping, splitting and being thrown, and
 * checks their speeds, timers and damage. A slime is first brought down to its standing picture;
 * timer 1 then runs its wait, and run_speed and jump_speed carry the hop. A killing blow replaces
 * it with two halves, which start out unattackable and arm later. Tests that need a slime to stay
 * on the ground arm timer 1 far ahead.
 */
#include "game/enemies/psy/psy_stage.h"
#include "ids/art_psy_enemies.h"

#include <set>
#include <utility>
#include <vector>

namespace nilo::psy::testing {
namespace {

class slimes : public psy_stage {
protected:
    static constexpr std::string_view halves = "ao_psy_smallslime_untracked";
    static constexpr double standing = 30; ///< A large slime's middle over the floor.

    enemy& landed_slime(double dx) {
        enemy& slime = place(large_slimes, dx, standing);
        frames_until([&] { return slime.sprite == spr::ao_psy_largeslime_stand; });
        return slime;
    }
};

// Forty hops give the six waits and three speeds room to turn up, as the exact sets demand.
TEST_F(slimes, a_slime_waits_ten_to_sixty_frames_then_hops_at_the_dreamer_at_a_speed_it_holds) {
    enemy& slime = landed_slime(600);
    std::set<int> waits;
    std::set<double> speeds;
    std::set<double> hops;
    for (int hop = 0; hop < 40; ++hop) {
        frames_until([&] { return slime.timers.running(1); });
        waits.insert(slime.timers[1]);
        frames_until([&] { return slime.jump_speed < 0; });
        const double took_off = slime.run_speed;
        speeds.insert(took_off);
        hops.insert(slime.jump_speed);
        frames(5);
        EXPECT_EQ(slime.run_speed, took_off) << "held in the air";
        frames_until([&] { return slime.sprite == spr::ao_psy_largeslime_stand; });
        // Hops run toward the dreamer, so the slime is set back each time; otherwise it would in
        // the end pass the dreamer and its speeds would change sign.
        slime.x = home + 600;
    }
    EXPECT_EQ(waits, (std::set<int>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(speeds, (std::set<double>{-2, -3, -4})) << "toward the dreamer on its left";
    EXPECT_EQ(hops.size(), 3U);
}

TEST_F(slimes, a_blow_splits_a_slime_into_two_halves_that_fly_apart_and_arm_after_thirty_frames) {
    enemy& slime = landed_slime(300);
    const rt::vec2 at = slime.position();
    // The slime is gone once it has split: what the halves take from it is read first.
    const auto hp_max = slime.hp_max;
    const auto defeated = common().enemy_defeated;
    strike(slime, 100000);
    frames(2);
    EXPECT_EQ(count(halves), 2);
    EXPECT_EQ(common().enemy_defeated, defeated + 1);
    std::set<double> ways;
    // Where the slime slid to on the blow, their first frame's step is behind them.
    for (enemy& half : world().all<enemy>(kind_named(halves))) {
        EXPECT_EQ(half.y, at.y - 7);
        EXPECT_TRUE(half.knockback);
        // The halves have already lived one frame: a take-off speed of -6 plus one step of 0.3
        // gives -5.7.
        EXPECT_EQ(half.jump_speed, -6 + 0.3);
        EXPECT_EQ(half.hp_max, hp_max);
        EXPECT_FALSE(half.asleep);
        ways.insert(half.run_speed);
    }
    EXPECT_EQ(ways, (std::set<double>{-3, 3}));

    enemy& half = the(halves);
    EXPECT_EQ(frames_until([&] { return half.attackable; }), 30);
    EXPECT_GT(half.player_damage, 0);
    EXPECT_TRUE(half.flinching()) << "its touch stays harmless for 48 frames";
    frames(10);
    // Speed times facing is 3 for either half, since -3 * -1 and 3 * 1 agree, so it does not
    // matter which one was picked.
    EXPECT_EQ(half.run_speed * half.facing(), 3) << "it flies on at 3";
    // Thirty frames to arm and ten more make 40 of the 48, leaving 8 harmless ones.
    EXPECT_EQ(frames_until([&] { return !half.flinching(); }), 48 - 40);
}

TEST_F(slimes, each_half_carries_its_own_touch_damage_from_the_split_and_draws_another_when_it_arms) {
    common().enemy_level = 5;
    common().enemy_growth = 0.5;
    constexpr double spread = 4;
    // With level 5 and growth 0.5 this is 8 + 90 * 0.5 = 53, so a draw must lie from 53 up to, but
    // not including, 57.
    const double least = 8 + (40 + 10 * 5) * 0.5;
    const auto in_range = [&](double damage) { return damage >= least && damage < least + spread; };
    strike(landed_slime(300), 100000);
    frames_until([&] { return count(halves) == 2; });

    std::vector<std::pair<enemy*, double>> made;
    for (enemy& half : world().all<enemy>(kind_named(halves))) {
        EXPECT_FALSE(half.attackable);
        EXPECT_TRUE(in_range(half.player_damage)) << half.player_damage;
        made.emplace_back(&half, half.player_damage);
    }
    ASSERT_EQ(made.size(), 2U);
    EXPECT_NE(made[0].second, made[1].second) << "each half draws for itself";

    frames_until([&] { return made[0].first->attackable; });
    for (const auto& [half, at_split] : made) {
        EXPECT_TRUE(half->attackable);
        EXPECT_TRUE(in_range(half->player_damage)) << half->player_damage;
        EXPECT_NE(half->player_damage, at_split) << "drawn anew on arming";
    }
}

TEST_F(slimes, a_slime_that_dies_in_a_pit_or_a_sweep_leaves_no_halves) {
    for (const bool pit : {true, false}) {
        enemy& slime = landed_slime(300);
        const auto defeated = common().enemy_defeated;
        if (pit)
            spawn("ao_all_pitfall", slime.position());
        else
            sweep_large_enemies(world());
        frames(5);
        EXPECT_EQ(count("ao_psy_largeslime_tracked"), 0) << pit;
        EXPECT_EQ(count(halves), 0) << pit;
        EXPECT_EQ(common().enemy_defeated, defeated + 1) << pit;
        // A pitfall left behind would take the slime of the next round, which lands on the same
        // spot, and hide what the sweep does.
        for (rt::instance& each : world().all(kind_named("ao_all_pitfall"))) each.destroy();
    }
}

TEST_F(slimes, slimes_that_meet_drift_apart_only_sideways) {
    enemy& left = landed_slime(300);
    enemy& right = landed_slime(302);
    // With their waits held at 10000 neither slime hops, so the growing gap comes from the two
    // pushing apart.
    for (enemy* each : {&left, &right}) each->timers.arm(1, 10000);
    const double floor_level = left.y;
    frames(10);
    EXPECT_EQ(left.y, floor_level);
    EXPECT_EQ(right.y, floor_level);
    EXPECT_GT(right.x - left.x, 2);
}

TEST_F(slimes, a_knockback_throws_a_slime_back_facing_the_dreamer_and_a_plain_hit_then_sends_it_right) {
    // Standing left of the dreamer, it is thrown left, at -3, while facing right; the signs below
    // follow from this side.
    enemy& slime = landed_slime(-200);
    strike(slime, 1, true);
    EXPECT_EQ(slime.run_speed, -3) << "away from the dreamer";
    EXPECT_EQ(slime.facing(), 1);
    EXPECT_LT(slime.jump_speed, 0);
    frames(3);
    strike(slime, 1, true);
    EXPECT_EQ(slime.run_speed, -3) << "a second knockback changes nothing";
    strike(slime, 1);
    EXPECT_EQ(slime.facing(), -1) << "it turns from the dreamer";
    frames(5);
    EXPECT_GT(slime.run_speed, 0) << "yet a thrown slime drifts to the right";

    frames_until([&] { return slime.sprite == spr::ao_psy_largeslime_stand; });
    // Holds off the next hop, so that the slide on the ground is seen alone and its speed can fall
    // to 0 within 11 frames.
    slime.timers.arm(1, 1000);
    frames(20); // Until it has closed the gap below it.
    strike(slime, 1);
    EXPECT_EQ(slime.run_speed, -3) << "on the ground it slides away and slows";
    frames(11);
    EXPECT_EQ(slime.run_speed, 0);
}

} // namespace
} // namespace nilo::psy::testing
