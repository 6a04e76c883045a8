/*
 * Strikes, beats and revisits the bells and cat ornaments, and checks the exact angles, counts and
 * marks that follow. The plain swing and clock-hand functions are tested on their own; the other
 * tests put objects into a running world and step it with frames(). State carries over from one
 * room entry to the next: marks in map_enemies decide whether a wall bell returns, and
 * event_completion decides whether the belfry is still shut. The order of strikes, frames and
 * entries therefore matters.
 */
#include "game/enemies/psy/bell_swing.h"
#include "game/enemies/psy/cat_ornaments.h"
#include "game/enemies/psy/psy_enemies.h"

#include "game/enemies/placing.h"
#include "game/enemies/strike.h"
#include "game/presentation/music_box.h"
#include "game/world/blockade.h"
#include "game/world/level.h"
#include "ids/rooms.h"
#include "runtime/drawing/canvas.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace nilo::psy {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Bells

/// Every angle of a swing until the bell hangs still, and the turning points among them.
struct swing_record {
    std::vector<double> angles;
    std::vector<double> turns;
};

// A turning point is the last angle before the sense flips, so it is taken from `before`. The call
// that returns false still yields an angle, pushed after the loop. Pass the current angle when the
// swing is already under way, or its first sense is judged against 0.
swing_record swing_out(bell_swing& swing, double angle = 0) {
    swing_record seen;
    double before = angle;
    int sense = 0;
    while (swing.swing(angle)) {
        const int now = angle > before ? 1 : -1;
        if (sense != 0 && now != sense) seen.turns.push_back(before);
        sense = now;
        before = angle;
        seen.angles.push_back(angle);
    }
    seen.angles.push_back(angle);
    return seen;
}

// Five steps of 10 reach 50, then one of 10 and one of 8 lead back to 40 and 32. The stroke from
// the other side must give the same figures negated, so the expectations are multiplied by the
// side.
TEST(bell_swings, a_stroke_swings_out_to_fifty_and_dies_away_on_the_fifty_first_firing) {
    for (const int side : {1, -1}) {
        bell_swing swing;
        EXPECT_TRUE(swing.strike(side));
        const swing_record seen = swing_out(swing);
        std::vector<double> start{10, 20, 30, 40, 50, 40, 32};
        for (double& each : start) each *= side;
        EXPECT_THAT(std::vector(seen.angles.begin(), seen.angles.begin() + 7), ElementsAreArray(start));
        EXPECT_THAT(seen.turns, ElementsAre(50 * side, -40 * side, 34 * side, -20 * side));
        EXPECT_EQ(seen.angles.size(), 51U);
        EXPECT_EQ(seen.angles.back(), 0);
        EXPECT_EQ(swing.speed(), 0);
        EXPECT_EQ(swing.sense(), 1) << "it rests ready to swing right";
    }
}

// The stroke lands at -16 while the bell is already moving right, so its own side is ignored and
// the speed goes back to 10. From there seven steps of 10 run -6, 4, 14 and on to 54, four past
// the usual 50.
TEST(bell_swings, a_stroke_on_the_way_home_renews_the_swing_in_its_sense) {
    bell_swing swing;
    swing.strike(1);
    double angle = 0;
    while (!(swing.speed() == 2 && angle == -16)) swing.swing(angle);
    ASSERT_EQ(swing.sense(), 1);
    EXPECT_FALSE(swing.strike(-1)) << "it is swinging already";
    EXPECT_EQ(swing.speed(), 10);
    EXPECT_EQ(swing_out(swing, angle).turns.front(), 54);
}

class bells : public testing::placing_stage {
protected:
    enemy& hang(std::string_view kind, double dx) {
        return *rt::instance_cast<enemy>(world().create(kind_named(kind), {home + dx, floor_y - 200}, 1290));
    }
};

TEST_F(bells, a_bell_rings_at_every_hit_swings_away_and_takes_no_harm) {
    for (const std::string_view kind : {"ao_psy_wallbell_tracked", "ao_psy_kickerbell_tracked"}) {
        enemy& bell = hang(kind, 0);
        take_sounds();
        strike(bell, 10);
        strike_with(bell, element::phy);
        EXPECT_EQ(times_heard(snd::se_psy_bell), 2) << "even over itself";
        frames(3);
        EXPECT_LT(bell.angle, 0) << "straight under the dreamer, it swings left";
        EXPECT_EQ(bell.hp_current, 1);
        EXPECT_TRUE(bell.attackable);
        EXPECT_EQ(bell.player_damage, 0);
        EXPECT_EQ(count("ao_largeenemy_parent"), 0) << "no arena counts or sweeps a bell";
        // Waits for timer 0 as well, because an angle of 0 alone could also be a bell passing the
        // middle.
        frames_until([&] { return bell.angle == 0 && bell.timers.idle(0); });
        bell.destroy();
    }
}

TEST_F(bells, only_an_attack_of_every_element_finds_a_bells_weakness) {
    const enemy& bell = hang("ao_psy_kickerbell_tracked", -100);
    EXPECT_TRUE(strike_with(bell, element::all));
    EXPECT_FALSE(strike_with(bell, element::nor)) << "the dream's own weakness is not the bells'";
    EXPECT_FALSE(strike_with(bell, element::phy, 0));
    EXPECT_GT(bell.angle, 0) << "left of the dreamer, it swings toward positive angles";
}

using bell_visits = level;

TEST_F(bell_visits, a_bell_comes_back_on_every_visit_unless_its_mark_keeps_it_away) {
    place({.kind = "ao_psy_wallbell_spawner", .position = {1600, floor_y - 200}});
    spawn_map& map = common().map_enemies;
    // Each call enters the room anew, so the bell is fetched again every time; the result is null
    // when none came.
    const auto visit = [&] {
        enter_empty_room();
        return rt::instance_cast<enemy>(first("ao_psy_wallbell_tracked"));
    };
    const enemy* bell = visit();
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->depth, 1790);
    EXPECT_EQ(map.mark(bell->id()), 0) << "the frame it shows";
    map.set_mark(bell->id(), spawn_map::gone);
    bell = visit();
    ASSERT_TRUE(bell) << "any mark but -1 brings it back";
    map.set_mark(bell->id(), -1);
    EXPECT_FALSE(visit());
}

// The dark bell

class belfry : public playing {
protected:
    static constexpr int wave_size = 11;

    // The dreamer must outlive the wave, whose fight runs for 200 frames and more, so the
    // invulnerable timer is armed far longer than that.
    belfry() {
        player().timers.arm(pc_all_nilo::invulnerable_timer, 100000);
        data().gameplay.game_showplayerdamage = false;
    }
    enemy& bell() { return *rt::instance_cast<enemy>(first("ao_psy_darkbell")); }
    void enter() { room(rm::psy_k_06_00, rt::vec2{420, 590}); }
    int count(std::string_view name) { return world().count(kind_named(name)); }
    int blockades(const rt::kind& kind) { return world().count(kind); }
    // The counts are exact: eight pieces bar the way east and four the way below. A gate of
    // another size does not count as barred.
    bool barred_east() { return blockades(ao_all_blockade::left_kind) == 8; }
    bool barred_below() { return blockades(ao_all_blockade::up_kind) == 4; }
    void beat_the_wave() {
        for (enemy& each : world().all<enemy>(large_enemies)) each.kill();
    }
};

TEST_F(belfry, the_bell_bars_the_way_on_from_the_start_and_its_first_stroke_calls_the_wave) {
    enter();
    EXPECT_TRUE(barred_east()) << "before it is ever rung";
    EXPECT_EQ(first("ao_all_blockade_left")->position(), (rt::vec2{2400, 448}));
    EXPECT_EQ(bell().tint, rt::grey(95));

    player().move_to({2300, 976});
    frames(2);
    testing::strike(*this, bell(), 10);
    EXPECT_FALSE(barred_below()) << "a sleeping bell out of view does not hear it";

    enter();
    const common_record before = common();
    const rt::instance_id bystander = mice.summon(world(), {800, 900}).id();
    const int swept = count("ao_largeenemy_parent");
    testing::strike(*this, bell(), 10);
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_psy_arena);
    EXPECT_TRUE(barred_below());
    EXPECT_EQ(first("ao_all_blockade_up")->position(), (rt::vec2{2272, 1024}));
    frames(1);
    EXPECT_FALSE(world().find(bystander) && world().find(bystander)->as<enemy>()->hp_current > 0);
    EXPECT_EQ(common().enemy_defeated, before.enemy_defeated + swept) << "the sweep pays as usual";
    frames(30);
    EXPECT_EQ(count("ao_largeenemy_parent"), wave_size) << "the wave came after the sweep";
    EXPECT_TRUE(shows("DEFEAT THE ENEMIES!"));

    // Set by hand to the level music, so that a second call to arms would betray itself by
    // switching to the arena's.
    music_box(world()).current_bm = snd::bm_psy_level;
    testing::strike(*this, bell(), 10);
    frames(1);
    EXPECT_EQ(count("ao_largeenemy_parent"), wave_size) << "a second stroke calls nobody";
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_psy_level);
}

TEST_F(belfry, the_beaten_wave_opens_the_belfry_for_the_run_and_pays_nothing_more) {
    enter();
    testing::strike(*this, bell(), 10);
    frames(1);
    // One blockade is set opening ahead of the others, with 500 frames to go, to show that the end
    // of the battle does not start its timer again.
    auto& fading = *rt::instance_cast<ao_all_blockade>(first("ao_all_blockade_left"));
    fading.timers.arm(0, 500);
    // A rift takes 200 frames to close, and the belfry stays shut until the last has.
    beat_the_wave();
    double stars = 0;
    double experience = 0;
    int drops = 0;
    int still_opening = 0;
    // The completing frame returns before the readings are taken, so the values kept are those of
    // the frame before it. Comparing them with the state afterwards shows what completion itself
    // did.
    const int battle = frames_until([&] {
        if (common().event_completion) return true;
        stars = stats().player_stars;
        experience = stats().player_totalxp;
        drops = count("ao_pickup_parent");
        still_opening = fading.timers[0];
        return false;
    });
    EXPECT_GE(battle, 200);
    EXPECT_EQ(count("ao_largeenemy_parent"), 0);
    EXPECT_TRUE(common().event_completion);
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_psy_level);
    EXPECT_EQ(first("ao_all_checkpoint")->position(), bell().position() + (rt::vec2{64, 25}));
    EXPECT_EQ(fading.timers[0], still_opening - 1) << "a blockade that is opening already is left to it";
    EXPECT_EQ(count("ao_pickup_parent"), drops);
    EXPECT_EQ(stats().player_stars, stars);
    EXPECT_EQ(stats().player_totalxp, experience);
    // Forty frames clear the blockades opened by the victory, while the one armed with 500 still
    // has time left, so exactly one remains.
    frames(40);
    EXPECT_EQ(count("ao_all_blockade"), 1);

    enter();
    EXPECT_EQ(count("ao_all_blockade"), 0);
    EXPECT_EQ(count("ao_all_checkpoint"), 1);
    EXPECT_EQ(bell().tint, rt::white);
    testing::strike(*this, bell(), 10);
    frames(2);
    EXPECT_NE(bell().angle, 0) << "it still swings";
    EXPECT_EQ(count("ao_largeenemy_parent") + count("ao_all_blockade"), 0);
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_psy_level);
}

// Cat clock and lucky cat

TEST(cat_clocks, the_hands_turn_clockwise_and_an_afternoon_hour_points_as_the_morning_one) {
    struct reading {
        rt::time_of_day now;
        double hour;
        double minute;
    };
    for (const reading& each : {reading{{0, 0}, 0, 0}, reading{{3, 30}, -105, -180},
                                reading{{15, 30}, -465, -180}, reading{{23, 59}, -719.5, -354}}) {
        const clock_hands hands = clock_hands_at(each.now);
        EXPECT_EQ(hands.hour, each.hour) << each.now.hour << ":" << each.now.minute;
        EXPECT_EQ(hands.minute, each.minute) << each.now.hour << ":" << each.now.minute;
    }
}

class ornaments : public testing::placing_stage {
protected:
    template <class Ornament>
    Ornament& hang_at_frame(int gameplay_frame) {
        common().gameplay_frame = gameplay_frame;
        return world().create<Ornament>({home + 200, floor_y - 200}, 1550);
    }
};

TEST_F(ornaments, a_cat_clock_reads_the_players_own_time) {
    const auto& clock = hang_at_frame<ao_psy_catclock>(0);
    // Changed after the clock was hung: the hands follow the host's time when they are asked for.
    // 7:45 gives -(210 + 22.5) = -232.5 and -(45 * 6) = -270.
    host.clock = {7, 45};
    EXPECT_EQ(clock.hands().hour, -232.5);
    EXPECT_EQ(clock.hands().minute, -270);
}

// One swing lasts 96 frames, so frame 672 is a start at 19.2 and frame 720 the far end at -19.2.
// The first clock gets there by stepping 48 frames, the second is made there, and both must then
// agree through 150 paused frames, more than one and a half swings.
TEST_F(ornaments, every_cat_clock_swings_in_step_from_the_play_frame_even_while_enemies_are_paused) {
    const auto& early = hang_at_frame<ao_psy_catclock>(96 * 7);
    EXPECT_EQ(early.tail_angle(), 19.2);
    EXPECT_EQ(early.eyes(), 0);
    frames(48);
    common().enemy_paused = true;
    const auto& late = hang_at_frame<ao_psy_catclock>(96 * 7 + 48);
    EXPECT_EQ(late.tail_angle(), -19.2);
    EXPECT_EQ(late.eyes(), 4);
    EXPECT_NEAR(early.tail_angle(), late.tail_angle(), 1e-9);
    for (int frame = 0; frame < 150; ++frame) {
        frames(1);
        ASSERT_NEAR(early.tail_angle(), late.tail_angle(), 1e-9) << frame;
        ASSERT_EQ(std::floor(early.eyes()), std::floor(late.eyes())) << frame;
        ASSERT_LE(std::abs(late.tail_angle()), 19.2 + 1e-9);
    }
}

TEST_F(ornaments, a_lucky_cat_waves_once_in_forty_nine_frames) {
    const auto& cat = hang_at_frame<ao_psy_luckycat>(0);
    std::vector<int> paws;
    // Entry n is read after n + 1 frames: paws[11] is 1 after 12 frames and paws[47] is 4 after
    // 48, which fits a rise of a twelfth per frame. The 49th frame drops it to 0.
    for (int frame = 0; frame < 49; ++frame) {
        frames(1);
        paws.push_back(static_cast<int>(std::floor(cat.wave())));
    }
    EXPECT_EQ(paws[11], 1);
    EXPECT_EQ(paws[47], 4) << "its last rising frame";
    EXPECT_EQ(paws[48], 0);
    EXPECT_EQ(*std::max_element(paws.begin(), paws.end()), 4);
}

} // namespace
} // namespace nilo::psy
