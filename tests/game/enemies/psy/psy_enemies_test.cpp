/*
 * Plays short scenes with the psy enemies on a test stage and checks their movement, attacks and
 * deaths frame by frame. A scene places or summons an enemy at an offset from home, often forces
 * its sprite, sleep or timer 0 to skip a wait, then runs frames and compares speeds, positions and
 * counts. frames_until gives back the number of frames it ran, so many checks pin a duration as
 * well as an outcome. The dreamer stands at home, so an enemy at a positive offset moves away from
 * them when its run_speed is positive. The order of forcing, striking and running matters, since
 * one extra frame shifts the expected numbers.
 */
#include "game/enemies/psy/psy_enemies.h"

#include "game/enemies/placing.h"
#include "ids/art_psy_enemies.h"
#include "ids/art_world.h"

#include <gmock/gmock.h>

#include <set>

namespace nilo::psy {
namespace {

class nightmare : public testing::placing_stage {
protected:
    /// Lets the dreamer be touched, and a touch do no harm.
    void expose_dreamer() {
        // The mask is what makes touches register; the tooth test empties it again to end all
        // contact.
        player().mask = spr::ao_all_crate;
        // Far longer than the few hundred frames that the scenes using this helper run, so the
        // protection cannot lapse midway.
        player().timers.arm(pc_all_nilo::invulnerable_timer, 100000);
    }
};

// Mouse

TEST_F(nightmare, a_mouse_thrown_while_standing_runs_on_after_it_lands) {
    enemy& mouse = place(mice, 200, 23);
    frames_until([&] { return mouse.sprite == spr::ao_psy_mouse_stand && mouse.run_speed == 0; });
    // Keeps the stand from timing out by itself, so the change to the running sprite must come
    // from the throw.
    mouse.timers.arm(0, 200);
    strike(mouse, 1, true);
    EXPECT_EQ(mouse.sprite, spr::ao_psy_mouse_run);
    // Positive, so it is carried away from the dreamer while it looks back at them; the sign flips
    // once it has landed and runs.
    EXPECT_EQ(mouse.run_speed, 4);
    EXPECT_EQ(mouse.facing(), -1) << "it faces the dreamer as it flies";
    frames_until([&] { return !mouse.knockback; });
    frames(60);
    EXPECT_EQ(mouse.sprite, spr::ao_psy_mouse_run);
    EXPECT_EQ(mouse.run_speed, -4) << "it runs at the dreamer";
}

TEST_F(nightmare, a_standing_mouse_looks_both_ways_and_a_shove_makes_it_coast) {
    enemy& mouse = place(mice, 200, 23);
    frames_until([&] { return mouse.sprite == spr::ao_psy_mouse_stand && mouse.run_speed == 0; });
    // Must outlast the whole scene: 200 frames of looking about, then 30 and 15 of coasting.
    mouse.timers.arm(0, 1000);
    std::set<int> ways;
    for (int frame = 0; frame < 200; ++frame) {
        frames(1);
        ways.insert(mouse.facing());
    }
    EXPECT_EQ(ways.size(), 2U);

    // Away from the dreamer it is shoved harder than when it faces them.
    for (const int looks : {1, -1}) {
        mouse.face(looks);
        strike(mouse, 1);
        // Both shoves die away at 0.2 a frame: 6 takes 30 frames and 3 takes 15. The first coast
        // ends at rest, so the second starts from zero.
        EXPECT_EQ(mouse.run_speed, looks > 0 ? 6 : 3);
        EXPECT_EQ(frames_until([&] { return mouse.run_speed == 0; }), looks > 0 ? 30 : 15);
    }
}

// Striped ball

TEST_F(nightmare, a_ball_rolls_right_first_turns_flush_at_walls_and_never_stops) {
    wall_at(496); // on the grid of cells
    enemy& ball = place(striped_balls, 200, 49);
    EXPECT_EQ(frames_until([&] { return ball.run_speed == 5; }), 17);
    const double angle = ball.angle;
    frames(1);
    EXPECT_EQ(ball.angle, angle - 5) << "one degree for each pixel";
    frames_until([&] { return ball.facing() < 0; });
    // The centre lies 48 from the edge, and the last free pixel is 495, so the ball turns with its
    // centre at home + 447.
    EXPECT_EQ(ball.x + 48, home + 496 - 1) << "flush against the wall";
    EXPECT_EQ(ball.run_speed, -0.2) << "and it brakes from there";
    for (int frame = 0; frame < 300; ++frame) {
        frames(1);
        // The turn has to carry the speed across zero without a frame that rests on it; the
        // assertion stops at the first frame that does.
        ASSERT_NE(ball.run_speed, 0);
    }
}

TEST_F(nightmare, a_sleeping_ball_falls_but_neither_rolls_nor_turns_its_stripes) {
    enemy& ball = place(striped_balls, 1500, 300);
    ball.asleep = true;
    frames(100);
    EXPECT_EQ(ball.y + 48 + 1, floor_y);
    EXPECT_EQ(ball.x, home + 1500);
    EXPECT_EQ(ball.angle, 0);
}

// Catillithid

TEST_F(nightmare, a_catillithid_turns_only_to_a_dreamer_more_than_a_hundred_away) {
    for (const auto& [dx, turns] : {std::pair{100.0, false}, std::pair{101.0, true}}) {
        enemy& cat = place(catillithids, -dx, 30);
        // With timer 0 stopped no wind-up can begin and disturb the facing.
        cat.timers.stop(0);
        frames(1);
        EXPECT_EQ(cat.facing(), 1) << dx;
        EXPECT_EQ(cat.scale.x, 2);
        cat.asleep = true;
        // Puts it on the dreamer's other side while it still faces right, so its back is to them.
        // It then gets a single frame to decide, which keeps the distance close to the limit under
        // test.
        cat.x = home + dx;
        frames(1);
        EXPECT_EQ(cat.facing() < 0, turns) << dx;
        cat.destroy();
    }
}

// Starts each scene just before a wind-up ends, by forcing the sprite that says which act is
// coming and the timer that sets it off.
class catillithid_wind_ups : public nightmare {
protected:
    /// A catillithid that faces right, far left of the dreamer, and is about to act on its wind-up.
    enemy& winding_up(rt::sprite_id wind_up) {
        enemy& cat = place(catillithids, -600, 30);
        // Lets it settle on the stage before its state is overwritten.
        frames(2);
        cat.sprite = wind_up;
        // Due in the very next frame; a test that needs a longer wait arms the timer again after
        // this returns.
        cat.timers.arm(0, 1);
        return cat;
    }
    // Summoning makes the untracked kind, which counts towards the limit on retching, while place
    // makes the tracked kind, which does not.
    enemy& hairball_at(double x) {
        enemy& ball = hairballs.summon(world(), {x, floor_y - 11});
        ball.asleep = false;
        return ball;
    }
    // The mouth is 60 ahead of the centre of a catillithid placed at -600 and facing right.
    static constexpr double mouth_x = home - 600 + 60;
};

TEST_F(catillithid_wind_ups, a_retch_needs_room_and_fewer_than_six_summoned_hairballs) {
    const auto retches = [&](auto&& setting) {
        setting();
        // Counted after the setting has run, so its own hairballs are not mistaken for a retched
        // one.
        const int before = count("ao_psy_eldritchhairball_untracked");
        enemy& cat = winding_up(spr::ao_psy_catillithid_vomiting);
        frames(1);
        const bool made = count("ao_psy_eldritchhairball_untracked") > before;
        // It goes back to walking whether or not the retch was refused.
        EXPECT_EQ(cat.sprite, spr::ao_psy_catillithid_walking);
        cat.destroy();
        // Both kinds are cleared, or leftovers would crowd the next case.
        for (enemy& each : world().all<enemy>(hairballs.untracked.kind)) each.destroy();
        for (enemy& each : world().all<enemy>(hairballs.tracked.kind)) each.destroy();
        return made;
    };
    EXPECT_TRUE(retches([] {}));
    // The limit is inclusive: a hairball 100 from the mouth blocks the retch, one at 101 leaves
    // room.
    EXPECT_FALSE(retches([&] { hairball_at(mouth_x + 100); }));
    EXPECT_TRUE(retches([&] { hairball_at(mouth_x + 101); }));
    EXPECT_FALSE(retches([&] {
        // The nearest of these is 740 from the mouth, so their number alone can refuse the retch.
        for (int each = 0; each < 6; ++each) hairball_at(home + 200 + 50 * each);
    }));
    EXPECT_TRUE(retches([&] {
        for (int each = 0; each < 6; ++each) place(hairballs, 200 + 50 * each, 11);
    })) << "placed hairballs do not crowd it";
}

TEST_F(catillithid_wind_ups, a_pounce_leaps_in_its_facing_and_a_hit_spoils_a_wind_up) {
    enemy& cat = winding_up(spr::ao_psy_catillithid_pouncing);
    frames(1);
    EXPECT_EQ(cat.sprite, spr::ao_psy_catillithid_walking);
    // The leap sets -8 and the same frame already adds 0.3 of gravity, which leaves -7.7.
    EXPECT_NEAR(cat.jump_speed, -8 + 0.3, 1e-9);
    EXPECT_EQ(cat.run_speed, 5);
    frames_until([&] { return cat.jump_speed == 0; });
    cat.destroy();

    enemy& tense = winding_up(spr::ao_psy_catillithid_pouncing);
    // Leaves the wind-up well short of its end, so the return to walking is the work of the hit
    // and not of the timer.
    tense.timers.arm(0, 20);
    strike(tense, 1);
    EXPECT_EQ(tense.sprite, spr::ao_psy_catillithid_walking);
    EXPECT_EQ(tense.timers[0], 120);
    // It faces right, towards the dreamer, so a shove from the front drives it left.
    EXPECT_EQ(tense.run_speed, -3) << "a hit from the front";
}

// A sweep (the head's fall, a bell's first strike) or a pit dooms it for the next frame, and it is removed in
// the one after: in neither may a retch leave a hairball behind it.
TEST_F(catillithid_wind_ups, one_doomed_as_its_retch_falls_due_leaves_no_hairball) {
    for (const bool swept : {true, false}) {
        // Due in 1, the retch falls in the frame where it is doomed; due in 2, in the frame where
        // it is removed.
        for (const int due : {1, 2}) {
            enemy& cat = winding_up(spr::ao_psy_catillithid_vomiting);
            // Kept because the reference must not be used once the instance has been removed.
            const rt::instance_id id = cat.id();
            cat.timers.arm(0, due);
            if (swept)
                sweep_large_enemies(world());
            else
                cat.kill(); // as a pit does
            // Covers both due times and the removal, with a frame to spare.
            frames(3);
            EXPECT_EQ(world().find(id), nullptr);
            EXPECT_EQ(count("ao_psy_eldritchhairball_untracked"), 0)
                << (swept ? "swept" : "in a pit") << ", due in " << due;
        }
    }
}

// Eldritch hairball and tooth

TEST_F(nightmare, a_hairball_struck_dead_pays_late_then_spits_six_teeth_and_fades) {
    // Makes this kill worth exactly one point, so a reward paid twice would show as 2.
    common().base_ratexp = 1;
    enemy& ball = place(hairballs, 300, 11);
    const auto defeated = common().enemy_defeated;
    strike(ball, 1000);
    frames(1);
    EXPECT_EQ(common().enemy_defeated, defeated + 1);
    EXPECT_EQ(ball.sprite, spr::ao_psy_eldritchexplosion);
    EXPECT_EQ(ball.timers[enemy::death_timer], 36) << "its death timer holds the rewards back";
    EXPECT_EQ(stats().player_totalxp, 0);
    // Sweeps an enemy that is already dying; the checks at the end show that it is neither counted
    // nor paid a second time.
    sweep_large_enemies(world());
    frames(35);
    EXPECT_EQ(stats().player_totalxp, 0);
    frames(1);
    EXPECT_EQ(stats().player_totalxp, 1);
    EXPECT_TRUE(ball.timers.idle(enemy::death_timer));
    // The reward and the teeth come in separate frames: pay when the timer runs out, teeth in the
    // frame after.
    EXPECT_EQ(count("ao_psy_eldritchtooth_untracked"), 0);
    frames(1);
    EXPECT_EQ(count("ao_psy_eldritchtooth_untracked"), 6);
    // The burst plays on to its last frame, and holds it for a fade of 25 frames.
    const int fading = frames_until([&] { return count("ao_psy_eldritchhairball_tracked") == 0; });
    EXPECT_GE(fading, 25);
    EXPECT_LE(fading, 8 + 25);
    EXPECT_EQ(common().enemy_defeated, defeated + 1) << "the sweep found it dying";
    EXPECT_EQ(stats().player_totalxp, 1);
}

TEST_F(nightmare, a_hairball_that_has_paid_stays_gone_when_the_room_ends_during_its_fade) {
    common().base_ratexp = 1;
    enemy& ball = place(hairballs, 300, 11);
    const rt::instance_id id = ball.id();
    strike(ball, 1000);
    // Stops in the frame of the payment, while the hairball still exists and has its burst and
    // fade ahead of it; the assertion below confirms that.
    frames_until([&] { return stats().player_totalxp == 1; });
    ASSERT_NE(world().find(id), nullptr);
    room(rm::fir_a_00_00, start);
    // Looked up by the saved id, as the room that held the enemy has ended.
    EXPECT_EQ(common().map_enemies.mark(id), spawn_map::gone);
}

TEST_F(nightmare, a_hairball_in_a_pit_bursts_without_teeth) {
    spawn("ao_all_pitfall", {home + 300, floor_y - 10});
    place(hairballs, 300, 11);
    // A hairball struck dead has its teeth out after 1 + 35 + 1 + 1 = 38 frames, so by now they
    // would be there.
    frames(38);
    EXPECT_EQ(count("ao_psy_eldritchtooth_untracked"), 0);
    EXPECT_EQ(common().enemy_defeated, 1);
}

TEST_F(nightmare, a_placed_hairball_shrinks_first_and_a_retched_one_grows_harmless) {
    const enemy& placed = place(hairballs, 300, 11);
    frames(6 * 11);
    EXPECT_NEAR(placed.scale.x, 1.5, 1e-9);

    enemy& retched = hairballs.summon(world(), {home - 300, floor_y - 11});
    EXPECT_EQ(retched.scale.x, 0.3);
    int grown = 0;
    const auto grow = [&](int frames_run) {
        for (int frame = 0; frame < frames_run; ++frame) {
            frames(1);
            ++grown;
            // Ends the run in the frame that reaches full size, so the 300 below is a ceiling and
            // grown is the true count: 25 + 1 + 184 = 210.
            if (retched.scale.x == 2) return;
        }
    };
    // It can neither hurt nor be hurt for 25 frames, and becomes attackable in the 26th.
    grow(25);
    EXPECT_FALSE(retched.attackable);
    EXPECT_EQ(retched.player_damage, 0);
    grow(1);
    EXPECT_TRUE(retched.attackable);
    grow(300);
    EXPECT_EQ(grown, 6 * 35) << "about 200 frames to its full size";
}

TEST_F(nightmare, a_hairball_falls_once_even_while_paused_and_then_hangs) {
    constexpr double shelf = 6 * cell;
    fill({home, floor_y - shelf, home + 200, floor_y - shelf + cell}, platform_tile_kind::solid);
    const enemy& ball = place(hairballs, 100, 400);
    // Set before the first frame, so the whole fall happens under the pause.
    common().enemy_paused = true;
    frames(60);
    EXPECT_EQ(ball.y + 10 + 1, floor_y - shelf);
    common().enemy_paused = false;
    // Takes the shelf away from under the landed ball; if it could fall a second time, it would
    // now drop to the floor.
    fill({home, floor_y - shelf, home + 200, floor_y - shelf + cell}, platform_tile_kind::empty);
    frames(60);
    EXPECT_EQ(ball.y + 10 + 1, floor_y - shelf);
}

TEST_F(nightmare, a_tooth_bounces_off_the_dreamer_once_and_a_lost_one_fades_after_its_life) {
    expose_dreamer();
    strike(place(hairballs, 0, 11), 1000);
    frames_until_one("ao_psy_eldritchtooth_untracked");
    frames(1);
    // Every tooth starts on the dreamer.
    for (const enemy& tooth : world().all<enemy>(kind_named("ao_psy_eldritchtooth_untracked"))) {
        // The touch sets the remaining life to 50, and one frame of it has passed.
        EXPECT_EQ(tooth.timers[enemy::death_timer], 50 - 1);
        EXPECT_GT(tooth.player_damage, 0);
    }
    // Ends contact, so the rest of the life runs undisturbed: 49 frames, then 11 more until the
    // tooth is gone.
    player().mask = {};
    EXPECT_EQ(frames_until([&] { return count("ao_psy_eldritchtooth_untracked") == 0; }), 49 + 11);

    world().create(kind_named("ao_psy_eldritchtooth_untracked"), {home + 600, floor_y - 500}, 800);
    EXPECT_EQ(frames_until([&] { return count("ao_psy_eldritchtooth_untracked") == 0; }), 120 + 11);
}

// Elder brain and mind blast

TEST_F(nightmare, an_awake_brain_frowns_for_thirty_frames_and_then_sends_a_blast) {
    enemy& brain = elder_brains.summon(world(), {home + 400, floor_y - 300});
    brain.asleep = false;
    const int frown = frames_until([&] { return brain.sprite == spr::ao_psy_elderbrain_casting; });
    EXPECT_GE(frown, 180);
    EXPECT_LE(frown, 276);
    // The wait grows in steps of 24 frames, giving 180, 204, 228, 252 or 276.
    EXPECT_EQ((frown - 180) % 24, 0);
    EXPECT_EQ(frames_until_one("ao_psy_mindblast_untracked"), 30);
    EXPECT_EQ(brain.sprite, spr::ao_psy_elderbrain_moving);
}

TEST_F(nightmare, a_brain_thrown_in_open_air_flies_up_and_away_and_stays_there) {
    enemy& brain = place(elder_brains, 300, 300);
    brain.timers.stop(0);
    frames(10);
    // Clears the drift of the first ten frames, so the distance measured below belongs to the
    // throw.
    brain.run_speed = 0;
    const rt::vec2 from = brain.position();
    strike(brain, 1, true);
    EXPECT_EQ(frames_until([&] { return !brain.knockback; }), 21);
    // Up is negative y, so it ends 74 to the right and 74 higher.
    EXPECT_EQ(brain.position() - from, (rt::vec2{74, -74}));
}

TEST_F(nightmare, a_sleeping_brain_patrols_about_its_anchor_even_when_a_gate_carries_it) {
    enemy& brain = place(elder_brains, 900, 300);
    brain.asleep = true;
    brain.timers.stop(0);
    // The anchor has to move along with the body, to home - 1020. Were it left at home + 900, the
    // patrol would head back there and break the bound of 250.
    brain.carry({-1920, 0});
    const double anchor_x = home + 900 - 1920;
    double farthest = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        frames(1);
        farthest = std::max(farthest, std::abs(brain.x - anchor_x));
    }
    EXPECT_LT(farthest, 250);
    EXPECT_TRUE(brain.asleep);
}

TEST_F(nightmare, a_brain_woken_late_frowns_within_thirty_frames) {
    enemy& brain = place(elder_brains, 600, 300);
    brain.asleep = true;
    // Longer than the longest wait of an awake brain, 276 frames, so a frown would have shown if
    // sleep did not hold it back.
    frames(400);
    EXPECT_EQ(brain.sprite, spr::ao_psy_elderbrain_moving) << "asleep, it only waits";
    brain.asleep = false;
    EXPECT_LE(frames_until([&] { return brain.sprite == spr::ao_psy_elderbrain_casting; }), 30);
}

TEST_F(nightmare, a_paused_blast_hangs_still_and_its_life_is_held) {
    rt::instance& blast =
        *world().create(kind_named("ao_psy_mindblast_untracked"), {home + 600, start.y}, 800);
    frames(100);
    common().enemy_paused = true;
    const rt::vec2 held = blast.position();
    // Longer than the blast's whole life of 180 frames; it survives only because the pause stops
    // the count, with 80 frames left.
    frames(300);
    EXPECT_EQ(blast.position(), held);
    EXPECT_EQ(blast.alpha, 1);
    common().enemy_paused = false;
    EXPECT_EQ(frames_until([&] { return count("ao_psy_mindblast_untracked") == 0; }), 180 - 100 + 1);
}

TEST_F(nightmare, a_blast_turns_five_degrees_a_frame_and_stings_where_it_meets_the_dreamer) {
    rt::instance& blast =
        *world().create(kind_named("ao_psy_mindblast_untracked"), {home + 300, start.y}, 800);
    // Points it well off the dreamer, so the first turn is limited by its rate of five degrees and
    // not by reaching its aim.
    blast.angle = 90;
    frames(1);
    EXPECT_EQ(blast.angle, 95);
    expose_dreamer();
    // The limit equals the blast's life, so the burst has to come from touching the dreamer within
    // that time.
    frames_until([&] { return blast.sprite == spr::ao_psy_mindzap; }, 180);
    const rt::vec2 burst = blast.position();
    frames(22);
    EXPECT_EQ(blast.position(), burst) << "it stays where it burst";
    EXPECT_EQ(frames_until([&] { return count("ao_psy_mindblast_untracked") == 0; }), 2);
}

// Eye fly

TEST_F(nightmare, an_eye_fly_above_the_dreamer_falls_then_sinks_by_half_flaps) {
    enemy& fly = place(eye_flies, 300, 600);
    const double from = fly.y;
    EXPECT_EQ(frames_until([&] { return fly.jump_speed < 0; }), 22);
    // It drops 72, and the first frame of the flap already lifts it by 3.
    EXPECT_EQ(fly.y - from, 72 - 3) << "a half flap, as it is above the dreamer";

    // Adds back the 3 of the flap's first frame to get the height where the flap began; the last
    // check does the same for the next flap.
    const double flapped_at = fly.y + 3;
    double top = fly.y;
    int cycle = 0;
    for (bool flapped = false; !flapped; ++cycle) {
        const double falling = fly.jump_speed;
        frames(1);
        top = std::min(top, fly.y);
        // A new flap is the frame in which the speed goes from falling or still to rising, so the
        // speed is read before the frame runs.
        flapped = falling >= 0 && fly.jump_speed < 0;
    }
    EXPECT_EQ(cycle, 31);
    EXPECT_EQ(flapped_at - top, 22);
    // Each half flap rises 22 but the next starts 50 lower, which is how it sinks towards the
    // dreamer.
    EXPECT_EQ(fly.y + 3 - flapped_at, 50);
}

TEST_F(nightmare, an_eye_fly_flaps_off_a_floor_at_once_but_falls_through_one_way_floors) {
    constexpr double ledge = 12 * cell;
    for (const auto kind : {platform_tile_kind::solid, platform_tile_kind::one_way}) {
        fill({home, floor_y - ledge, home + 600, floor_y - ledge + cell}, kind);
        enemy& fly = place(eye_flies, 300, ledge + 25);
        fly.jump_speed = 3;
        // Ends at whichever comes first, a flap off the ledge or a fall past it, and the next
        // check tells the two apart.
        frames_until([&] { return fly.jump_speed < 0 || fly.y > floor_y - ledge; }, 100);
        EXPECT_EQ(fly.y < floor_y - ledge, kind == platform_tile_kind::solid);
        if (kind == platform_tile_kind::solid) {
            EXPECT_NEAR(fly.jump_speed, -6 + 0.3, 1e-9) << "a full flap, though it is above the dreamer";
        }
        fly.destroy();
        // Removes the ledge so that the next kind of tile is tested alone.
        fill({home, floor_y - ledge, home + 600, floor_y - ledge + cell}, platform_tile_kind::empty);
    }
}

TEST_F(nightmare, an_eye_fly_thrown_in_open_air_goes_a_hundred_and_forty_and_flaps_at_once) {
    enemy& fly = place(eye_flies, 300, 600);
    frames(5);
    strike(fly, 1, true);
    const double from = fly.x;
    EXPECT_EQ(fly.facing(), -1);
    EXPECT_EQ(frames_until([&] { return !fly.knockback; }), 35);
    EXPECT_EQ(fly.x - from, 140);
    frames(1);
    // Still above the dreamer, so this is a half flap of -3 with one frame of gravity added.
    EXPECT_EQ(fly.jump_speed, -3 + 0.3) << "it flaps at once";
}

TEST_F(nightmare, a_sleeping_eye_fly_keeps_to_where_it_was_made_even_when_a_gate_carries_it) {
    // Made one carry too far to the right, so the carry brings both the fly and its anchor to home
    // + 1000. An anchor left behind would draw it far beyond the bound of 150.
    enemy& fly = place(eye_flies, 1000 + 1920, 300);
    fly.asleep = true;
    fly.carry({-1920, 0});
    const double anchor_x = home + 1000;
    double farthest = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        frames(1);
        farthest = std::max(farthest, std::abs(fly.x - anchor_x));
    }
    EXPECT_LT(farthest, 150);
    EXPECT_TRUE(fly.asleep);
}

} // namespace
} // namespace nilo::psy
