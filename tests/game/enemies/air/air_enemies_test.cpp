/*
 * Plays the air enemies frame by frame in a test room and pins down when they act, where they
 * move, what they sound like and what they draw. A test places or summons an enemy, lets frames
 * pass until some state is reached, and compares the number of frames that took, so the exact
 * numbers are the behaviour under test. Looks are judged from the draw list instead of the enemy's
 * own fields. One world serves a whole test, so loops over several kinds destroy what they made
 * before the next case begins.
 */
#include "game/enemies/air/air_enemies.h"

#include "game/enemies/placing.h"
#include "ids/art_air_enemies.h"
#include "ids/art_world.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace nilo::air {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Of the smallest picture that a frame draws over a point.
struct piece_seen {
    // Starts at the largest float so that the first quad found over the point is narrower and
    // replaces it. A result that still holds this width means that nothing was drawn there.
    float width = std::numeric_limits<float>::max();
    float u = 0; ///< Its top left texel.
    float v = 0;
    bool operator==(const piece_seen&) const = default;
};

// Adds a look at the finished picture to the placing stage, for the tests that compare how an
// enemy appears at two moments.
class carnival : public testing::placing_stage {
protected:
    /// What `shown` alone draws over a point of the room in the next frame.
    piece_seen piece_over(const enemy& shown, rt::vec2 point) {
        // Hides every other actor, so that nothing in front of or behind `shown` can be taken for
        // a piece of it. The flags are not put back afterwards, which matters to a test that goes
        // on to look at another actor.
        for (rt::instance& each : world().all<rt::instance>(actor::class_kind))
            each.visible = &each == &shown;
        // This is a real step of the game: timers count down and pictures advance. Callers have to
        // reckon with one frame for each look.
        frames(1);
        const rt::draw_list& drawn = world().canvas().list();
        piece_seen smallest;
        for (const rt::pass& pass : drawn.passes) {
            if (pass.target != rt::layer::game_image) continue;
            // Brings the point from room coordinates into those of the pass, in which the vertices
            // are given.
            const rt::vec2 at = point - pass.origin;
            for (const rt::batch& batch :
                 std::span(drawn.batches).subspan(pass.first_batch, pass.batch_count)) {
                // Quads are numbered through the whole vertex list with four vertices each, so
                // quad 5 owns vertices 20 to 23.
                for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad) {
                    const auto corners =
                        std::span(drawn.vertices).subspan(4 * static_cast<std::size_t>(quad), 4);
                    // The projection compares by coordinate but yields whole vertices, hence
                    // `left.x` below. Taking the extremes works whatever order the corners come
                    // in, so a mirrored quad needs no case of its own.
                    const auto [left, right] = std::ranges::minmax(corners, {}, &rt::vertex::x);
                    const auto [top, bottom] = std::ranges::minmax(corners, {}, &rt::vertex::y);
                    if (at.x < left.x || at.x > right.x || at.y < top.y || at.y > bottom.y) continue;
                    // The narrowest quad wins, and of two equally narrow ones the first drawn
                    // stays.
                    if (right.x - left.x >= smallest.width) continue;
                    smallest = {.width = right.x - left.x,
                                .u = std::ranges::min(corners, {}, &rt::vertex::u).u,
                                .v = std::ranges::min(corners, {}, &rt::vertex::v).v};
                }
            }
        }
        return smallest;
    }
};

// Summoned enemies start out harmless and untouchable, and the frame count is the length of that
// state. A tent becomes attackable like the others but still deals no damage by contact.
TEST_F(carnival, summoned_kinds_are_harmless_until_they_have_faded_in) {
    const std::pair<const enemy_trio*, int> cases[] = {
        {&killer_clowns, 26}, {&wind_elementals, 26}, {&circus_tents, 26}, {&large_balloons, 30}};
    for (const auto& [kind, delay] : cases) {
        enemy& made = kind->summon(world(), {home + 300, floor_y - 100});
        EXPECT_EQ(frames_until([&] { return made.attackable; }), delay) << made.kind().name;
        EXPECT_EQ(made.player_damage > 0, kind != &circus_tents);
        made.destroy();
    }
}

TEST_F(carnival, a_hit_wakes_the_walkers_but_not_the_toys_or_the_passengers) {
    // Paused, nothing wakes by being in view, so only the hit can do it.
    common().enemy_paused = true;
    const std::pair<const enemy_trio*, bool> cases[] = {
        {&killer_clowns, true}, {&cloud_giants, true},      {&thunderbirds, true},
        {&passengers, false},   {&jacks_in_the_box, false}, {&ground_launchers, false}};
    for (const auto& [kind, wakes] : cases) {
        enemy& sleeper = place(*kind, 200, 40);
        sleeper.asleep = true;
        frames(1);
        strike(sleeper, 1);
        EXPECT_EQ(sleeper.asleep, !wakes) << sleeper.kind().name;
        sleeper.destroy();
    }
}

TEST_F(carnival, the_carnival_is_heard_only_in_its_hurts_deaths_and_attacks) {
    struct scene {
        std::string_view what;
        std::function<void()> stage; ///< Brings about the moment.
        rt::sound_id unheard;
        int frames_watched;
    };
    // Each watch has to be long enough to include its moment. A tent sends out its first clown
    // after 60 frames, for instance, so it is watched for 70.
    const scene scenes[] = {
        {"a car lets out a passenger", [&] { strike(place(clown_cars, 200, 32), 1, true); },
         snd::se_air_carhonk, 30},
        {"a passenger turns to the dreamer", [&] { place(passengers, -200, 35).face(-1); },
         snd::se_air_giggle, 5},
        {"a tent sends out a killer clown", [&] { place(circus_tents, 300, 0); }, snd::se_air_tentwhistle,
         70},
        {"a jack-in-the-box opens", [&] { place(jacks_in_the_box, 300, 16); }, snd::se_air_jackpop, 200},
        {"a launcher fires", [&] { place(ground_launchers, 300, 16); }, snd::se_air_rocketlaunch, 15},
    };
    for (const scene& each : scenes) {
        each.stage();
        bool heard = false;
        // Listens after every frame, since a short sound could start and end within the watch and
        // be missed by a single check at its end.
        for (int frame = 0; frame < each.frames_watched && !heard; ++frame) {
            frames(1);
            heard = world().sound().is_playing(each.unheard);
        }
        EXPECT_FALSE(heard) << each.what;
        for (enemy& made : world().all<enemy>()) made.destroy();
    }
}

TEST_F(carnival, a_car_loses_a_passenger_to_each_knockback_and_then_wrecks_itself) {
    wall_at(-300);
    enemy& car = place(clown_cars, 200, 32);
    // The passengers take this over from their car, as the check on each rider below shows.
    car.experience = false;
    for (int aboard = 2; aboard > 0; --aboard) {
        strike(car, 1, true);
        EXPECT_EQ(car.run_speed, 6);
        EXPECT_EQ(frames_until_one("ao_air_passenger_untracked"), 13);
        enemy& rider = the("ao_air_passenger_untracked");
        EXPECT_FALSE(rider.experience);
        EXPECT_EQ(frames_until([&] { return rider.attackable; }), 1);
        // Removes the rider so that the next wait starts with none in the room and measures the
        // second passenger alone.
        rider.destroy();
        // The next strike has to begin a knockback of its own, because it is the knockback that
        // costs the car a passenger.
        frames_until([&] { return !car.knockback; });
    }
    EXPECT_EQ(car.sprite, spr::ao_air_clowncar_empty);
    frames_until([&] { return car.dying(); }, 2000);
    EXPECT_LT(car.x, home - 250) << "it drives on past the dreamer";
}

TEST_F(carnival, a_loaded_car_stalls_at_a_wall_for_sixty_unpaused_frames) {
    wall_at(100);
    enemy& car = place(clown_cars, 200, 32);
    frames_until([&] { return car.timers.running(0); });
    // The pause is longer than the stall itself. A timer that ran on through these 100 frames
    // would be out already, and the 60 counted afterwards would come up short.
    common().enemy_paused = true;
    frames(100);
    common().enemy_paused = false;
    EXPECT_EQ(frames_until([&] { return car.timers.idle(0); }), 60);
    EXPECT_FALSE(car.dying());
}

TEST_F(carnival, a_tent_alternates_its_acts_and_waits_for_each_to_leave) {
    place(circus_tents, 300, 0);
    EXPECT_EQ(frames_until_one("ao_air_killerclown_untracked"), 60);
    EXPECT_FALSE(the("ao_air_killerclown_untracked").experience);
    EXPECT_EQ(frames_until_one("ao_air_clowncar_untracked"), 60 + 240);
    // The second clown would follow 60 + 180 = 240 frames after the car, so 600 frames leave ample
    // time for it. That there is still one clown shows the tent holding back while the first
    // remains.
    frames(600);
    EXPECT_EQ(count("ao_air_killerclown_untracked"), 1);
    the("ao_air_killerclown_untracked").destroy();
    // The wait starts afresh once the clown has left; it does not make up for the time already
    // spent.
    EXPECT_EQ(frames_until_one("ao_air_killerclown_untracked"), 60 + 180);
}

TEST_F(carnival, a_tent_looks_the_same_while_its_next_act_comes_due) {
    enemy& tent = place(circus_tents, 300, 0);
    const rt::vec2 middle = tent.position() - rt::vec2{0, 90};
    // What each picture of its body shows, in frames that it does not change.
    const auto seen_in_one_picture = [&]() -> std::optional<std::pair<int, piece_seen>> {
        // A look takes a frame, and the picture may change in that frame. Such a look cannot be
        // assigned to either picture, so it is dropped.
        const int before = rt::floor_to_int(tent.image_index);
        const piece_seen seen = piece_over(tent, middle);
        if (rt::floor_to_int(tent.image_index) != before) return std::nullopt;
        return std::pair{before, seen};
    };
    frames_until_one("ao_air_killerclown_untracked");
    frames_until([&] { return tent.timers[0] > 200; }); // The car is on its way.
    std::map<int, piece_seen> body;
    // Learns how each picture of the body looks while the car is still more than 60 frames away.
    // The loop moves on because every look runs a frame.
    while (tent.timers[0] > 60)
        if (const auto seen = seen_in_one_picture()) body[seen->first] = seen->second;
    std::vector<int> changed_at; // Frames before the car.
    while (count("ao_air_clowncar_untracked") == 0) {
        const int left = tent.timers[0];
        const auto seen = seen_in_one_picture();
        // A picture that was not met during the learning counts as a change too, since there is
        // nothing to match it with.
        if (seen && (!body.contains(seen->first) || body[seen->first] != seen->second))
            changed_at.push_back(left);
    }
    EXPECT_THAT(changed_at, IsEmpty());
}

TEST_F(carnival, a_tent_swept_away_is_gone_at_once_and_sends_nothing_while_it_sinks) {
    enemy& tent = place(circus_tents, 300, 0);
    tent.experience = false;
    sweep_large_enemies(world());
    frames(1);
    // The spawn map writes the tent off one frame after the sweep, although the tent itself stays
    // in the room and sinks for another 200 frames.
    EXPECT_EQ(common().map_enemies.mark(tent.id()), spawn_map::gone);
    frames(199);
    EXPECT_NEAR(tent.scale.y, 0.204, 1e-9);
    // An undisturbed tent sends its first clown after 60 frames, so 200 frames without one show
    // that a sinking tent has stopped its acts.
    EXPECT_EQ(count("ao_air_killerclown_untracked"), 0);
    EXPECT_EQ(frames_until_none("ao_air_circustent_tracked"), 1);
}

TEST_F(carnival, a_killer_clown_finishes_an_interrupted_barrage_and_then_reloads) {
    enemy& clown = place(killer_clowns, 300, 36);
    const auto stands = [&] { return clown.sprite == spr::ao_air_killerclown_stand; };
    // Counts the shots of one whole stand: waits for it to begin, discards the sounds heard up to
    // then, and lets it end before counting.
    const auto shots_of_next_stand = [&] {
        frames_until(stands);
        take_sounds();
        frames_until([&] { return !stands(); });
        return times_heard(snd::se_air_killshot);
    };
    frames_until(stands);
    EXPECT_EQ(frames_until_one("ao_air_killshot_untracked"), 18);
    frames(6);
    strike(clown, 1);
    // A full barrage has six shots. Four are left after the hit, so two had gone out before it,
    // and only the stand after that has all six again.
    EXPECT_EQ(shots_of_next_stand(), 4);
    EXPECT_EQ(shots_of_next_stand(), 6);
}

TEST_F(carnival, a_killer_clown_turns_to_the_dreamer_in_the_step_that_wakes_him) {
    enemy& clown = place(killer_clowns, 300, 36);
    clown.asleep = true;
    // He is placed to the right of the dreamer, so facing right turns his back and the expected -1
    // can only come from a turn.
    clown.face(1);
    frames(1);
    EXPECT_FALSE(clown.asleep);
    EXPECT_EQ(clown.facing(), -1);
}

TEST_F(carnival, a_giant_tosses_hammers_that_arm_in_flight_and_a_hit_delays_him) {
    enemy& giant = place(cloud_giants, 300, 71);
    EXPECT_EQ(frames_until_one("ao_air_hammer_untracked"), 45);
    enemy& hammer = the("ao_air_hammer_untracked");
    EXPECT_EQ(frames_until([&] { return hammer.player_damage > 0; }), 10);
    strike(giant, 1);
    // Of the 48 frames to the next throw 37 are left, and the hit adds another 48, which makes 85.
    EXPECT_EQ(giant.timers[0], 48 - 11 + 48);

    double peak = hammer.y;
    frames_until([&] {
        // Smaller y is higher up, so the minimum over the flight is the top of the arc. The watch
        // ends when the hammer can no longer hurt.
        peak = std::min(peak, hammer.y);
        return hammer.player_damage == 0;
    });
    EXPECT_EQ(giant.y + 5 - peak, 153);
    EXPECT_LT(hammer.x, home);
}

TEST_F(carnival, a_jack_is_hurt_only_while_open_and_its_spring_bounces_at_the_dreamer) {
    enemy& jack = place(jacks_in_the_box, 300, 16);
    strike(jack, 1);
    EXPECT_EQ(jack.hp_current, jack.hp_max);
    // The spring's appearance is the sign that the box has opened; the same strike that did
    // nothing before now costs health.
    frames_until_one("ao_air_spring_untracked");
    const enemy& spring = the("ao_air_spring_untracked");
    strike(jack, 1);
    EXPECT_LT(jack.hp_current, jack.hp_max);

    const double from = spring.x;
    frames(100);
    // Three pixels a frame toward the dreamer, 300 in 100 frames. The bounce does not slow it
    // down.
    EXPECT_EQ(spring.x, from - 300);
    EXPECT_LT(spring.y, floor_y - 30);
}

TEST_F(carnival, a_large_balloon_takes_seven_kills_unless_it_is_swept_away) {
    const auto before = common().enemy_defeated;
    place(large_balloons, 200, 150).experience = false;
    // Bursting one balloon brings out others, so the loop takes whichever comes first until no
    // large enemy is left. New ones have to become attackable before a strike counts.
    while (enemy* next = world().first<enemy>(large_enemies)) {
        frames_until([&] { return next->attackable; });
        strike(*next, 1000);
        frames(2);
    }
    EXPECT_EQ(common().enemy_defeated - before, 7);

    place(large_balloons, 200, 150);
    sweep_large_enemies(world());
    frames(2);
    EXPECT_EQ(world().count(large_enemies), 0);
}

TEST_F(carnival, a_knockback_throws_flyers_the_same_way) {
    for (const enemy_trio* kind : {&large_balloons, &evil_clouds, &wind_elementals}) {
        enemy& thrown = place(*kind, 200, 200);
        thrown.arm();
        strike(thrown, 1, true);
        // Taken after the strike, so the distance below covers only the 27 frames of the
        // knockback.
        const rt::vec2 from = thrown.position();
        EXPECT_EQ(frames_until([&] { return !thrown.knockback; }), 27) << thrown.kind().name;
        EXPECT_EQ(thrown.position() - from, (rt::vec2{125, 38}));
        thrown.destroy();
    }
}

TEST_F(carnival, a_cloud_sleeps_in_plain_view_until_it_is_hit_then_rises_and_gives_chase) {
    player().mask = spr::ao_all_crate;
    enemy& cloud = place(evil_clouds, 300, 100);
    cloud.asleep = true;
    // Time enough to wake by being in view. Had the cloud done so, the 24 frames counted from the
    // hit would not come out.
    frames(30);
    strike(cloud, 1);
    EXPECT_EQ(frames_until([&] { return !cloud.asleep; }), 24);
    // It has risen 46, and its first step is the recoil from the hit.
    EXPECT_EQ(cloud.y, floor_y - 100 - 46 + 4);
    frames_until([&] { return cloud.touches(player()); }, 200);
}

TEST_F(carnival, a_launcher_fires_where_it_points_and_rockets_burst_on_the_floor) {
    place(ceiling_launchers, 300, 150);
    std::vector<double> headings;
    // The launcher is itself one of the damaging enemies, so a count above one means that the
    // first rocket is out.
    EXPECT_EQ(frames_until([&] { return world().count(damaging_enemies) > 1; }), 10);
    for (int shot = 0; shot < 4; ++shot) {
        for (const enemy& each : world().all<enemy>())
            if (!each.is(large_enemies)) headings.push_back(each.angle);
        // Sixty frames separate two shots, and the earlier rocket has to burst within them. One
        // that lingered would be listed twice and make more than four headings.
        frames(60);
    }
    EXPECT_THAT(headings, ElementsAre(270, 225, 270, 315));
}

TEST_F(carnival, a_launcher_keeps_its_size_while_a_shot_comes_due) {
    // A health bar over the launcher could be the narrowest piece at the point and be compared in
    // place of the body.
    data().gameplay.game_showenemyhpbars = false;
    enemy& launcher = place(ground_launchers, 300, 16);
    // Both times within one picture of its turn.
    frames_until([&] { return launcher.timers[0] == 20; });
    const int picture = rt::floor_to_int(launcher.image_index);
    const piece_seen a_while_before = piece_over(launcher, launcher.position());
    frames_until([&] { return launcher.timers[0] == 3; });
    // Two looks can only be compared within the same picture, so the test stops here if the turn
    // has moved on.
    ASSERT_EQ(rt::floor_to_int(launcher.image_index), picture);
    EXPECT_EQ(piece_over(launcher, launcher.position()), a_while_before) << "just before the shot";
}

TEST_F(carnival, a_wind_elemental_turns_beyond_the_view_and_takes_its_howl_with_it) {
    enemy& wind = place(wind_elementals, 100, 300);
    frames_until([&] { return wind.facing() > 0; });
    EXPECT_NEAR(wind.x, player().x - common().game_width, 3);
    // It comes back exactly level with the dreamer, although it was placed 300 above the floor.
    EXPECT_EQ(wind.y, player().y);
    EXPECT_TRUE(world().sound().is_playing(snd::se_air_wind));
    wind.destroy();
    EXPECT_FALSE(world().sound().is_playing(snd::se_air_wind));
}

TEST_F(carnival, a_thunderbird_keeps_its_height_and_turns_at_walls) {
    wall_at(100);
    wall_at(500);
    enemy& bird = place(thunderbirds, 300, 250);
    const double placed_at = bird.y;
    // Larger y is lower down, so the maximum is the deepest point of the flight.
    double lowest = placed_at;
    std::set<int> ways;
    for (int frame = 0; frame < 3000; ++frame) {
        frames(1);
        lowest = std::max(lowest, bird.y);
        ways.insert(bird.facing());
    }
    EXPECT_LT(lowest - placed_at, 64) << "one dip, and no more";
    EXPECT_EQ(ways.size(), 2U);
    // The walls stand 200 to either side of where the bird was placed, so this holds it between
    // them after 3000 frames.
    EXPECT_NEAR(bird.x, home + 300, 200);
}

TEST_F(carnival, a_thunderbird_sets_off_in_the_step_that_wakes_it) {
    enemy& bird = place(thunderbirds, 300, 250);
    bird.asleep = true;
    const double placed_at = bird.x;
    frames(1);
    EXPECT_FALSE(bird.asleep);
    EXPECT_DOUBLE_EQ(bird.run_speed, 0.3) << "from rest, toward its patrol speed";
    frames(1);
    EXPECT_EQ(bird.x - placed_at, 1);
}

TEST_F(carnival, lightning_follows_the_shock_and_reaches_the_bottom_of_the_room) {
    place(thunderbirds, 100, 250);
    // The bolt comes 132 frames after the bird is placed, 96 and then another 36.
    EXPECT_EQ(frames_until_one("ao_air_lightning_untracked"), 96 + 36);
    const enemy& bolt = the("ao_air_lightning_untracked");
    EXPECT_NEAR(bolt.shape().bounds().bottom, world().room().height(), 1);
    EXPECT_GE(bolt.player_damage, 12);
    EXPECT_EQ(frames_until_none("ao_air_lightning_untracked"), 18 - 1)
        << "it is made before its first frame counts down";
}

} // namespace
} // namespace nilo::air
