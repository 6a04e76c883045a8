/*
 * Follows teletentacles and tentacle rifts frame by frame in a live world, from growing or opening
 * to shrinking or closing. A teletentacle keeps to the swing cycle's timetable, is harmful for
 * only part of it and moves to a new place once shrunk. A rift opens, calls up enemies and closes
 * on death, and its mark in map_enemies carries its state to the next visit. Several of the
 * expected frame counts include the frame that strike() itself runs.
 */
#include "game/enemies/psy/psy_stage.h"

#include "runtime/drawing/canvas.h"

#include <cmath>
#include <span>

namespace nilo::psy::testing {
namespace {

class tentacles : public psy_stage {
protected:
    /// A placed teletentacle, fully grown and swinging out at the speed that first makes it harmful.
    enemy& armed_teletentacle() {
        enemy& arm = place(teletentacles, 200, 100);
        frames_until([&] { return arm.attackable; });
        return arm;
    }
    /// The pieces of the last frame's game image that were drawn mirrored.
    int mirrored_pieces() {
        // Quads have four vertices, and the first two span one edge. If x and the texture's u run
        // opposite ways along it, the piece is flipped: x from 10 to 2 with u from 0 to 1 gives -8
        // * 1 < 0. An edge without extent in x or u counts as unmirrored.
        const rt::draw_list& drawn = world().canvas().list();
        int mirrored = 0;
        for (const rt::pass& pass : drawn.passes) {
            if (pass.target != rt::layer::game_image) continue;
            for (const rt::batch& batch :
                 std::span(drawn.batches).subspan(pass.first_batch, pass.batch_count))
                for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad) {
                    const rt::vertex& first = drawn.vertices[quad * 4];
                    const rt::vertex& second = drawn.vertices[quad * 4 + 1];
                    if ((second.x - first.x) * (second.u - first.u) < 0) ++mirrored;
                }
        }
        return mirrored;
    }
    /// How far it turns in the next frame.
    double next_turn(const enemy& arm) {
        const double before = arm.angle;
        frames(1);
        return arm.angle - before;
    }
};

TEST_F(tentacles, a_teletentacle_grows_once_seen_sweeps_and_comes_up_again_above_the_dreamer) {
    enemy& arm = place(teletentacles, 2000, 100);
    arm.asleep = true;
    frames(60);
    EXPECT_EQ(arm.scale.y, 0) << "out of view it stays hidden";
    arm.x = home + 200;
    EXPECT_EQ(frames_until([&] { return arm.scale.y > 0; }), 2) << "it wakes, and grows from the next frame";

    // From its first growth: harmful from frame 36 to 93, and up again elsewhere at 133.
    EXPECT_EQ(frames_until([&] { return arm.attackable; }), 35);
    EXPECT_GT(arm.player_damage, 0);
    // The first frame of growth has passed when the count starts, so 35 more reached frame 36, and
    // 58 from there reach 94, the first harmless one.
    EXPECT_EQ(frames_until([&] { return !arm.attackable; }), 94 - 36);
    EXPECT_EQ(arm.player_damage, 0);
    for (int warp = 0; warp < 12; ++warp) {
        const rt::vec2 before = arm.position();
        frames_until([&] { return arm.position() != before; }, 200);
        // Upward is negative y, so -offset.y is the height above the dreamer. A new place lies at
        // most 120 to the side and 120 up, but no nearer than 40, less one for tolerance.
        const rt::vec2 offset = arm.position() - player().position();
        EXPECT_LE(std::abs(offset.x), 120);
        EXPECT_GE(-offset.y, 0) << "never below the dreamer";
        EXPECT_LE(-offset.y, 120);
        EXPECT_GE(std::hypot(offset.x, offset.y), 40 - 1);
    }
}

TEST_F(tentacles, a_growing_teletentacle_shows_its_root_mirrored_as_its_arm_will_be) {
    for (rt::instance& each : world().all<rt::instance>(actor::class_kind)) each.visible = false;
    bool seen[2] = {false, false};
    // The sense differs from one placed arm to another, so arms are placed until both have been
    // seen, at most 40.
    for (int tries = 0; tries < 40 && !(seen[0] && seen[1]); ++tries) {
        enemy& arm = place(teletentacles, 200, 100);
        frames(3);
        ASSERT_GT(arm.scale.y, 0);
        ASSERT_LT(arm.scale.y, 1) << "still growing, with none of its arm out";
        const bool leftward = arm.scale.x < 0;
        seen[leftward ? 1 : 0] = true;
        EXPECT_EQ(mirrored_pieces(), leftward ? 1 : 0);
        arm.destroy();
        frames(1);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(tentacles, a_hit_swings_the_arm_back_harmfully_a_knockback_much_further) {
    // The strike's own frame takes the first turn, before `from` is read. What is left sums to 3.9
    // + 3.8 + ... + 0.1 = 78 for a hit and 7.9 + 7.8 + ... + 0.1 = 316 for a knockback.
    const std::pair<bool, double> cases[] = {{false, 78}, {true, 316}};
    for (const auto& [knocks_back, turned] : cases) {
        enemy& arm = armed_teletentacle();
        const int was_turning = arm.scale.x > 0 ? 1 : -1;
        strike(arm, 1, knocks_back);
        const double from = arm.angle;
        frames_until([&] { return !arm.attackable; });
        frames_until([&] { return arm.scale.y < 1; });
        // The sums of tenths drift: the knockback's last step may overshoot and turn a tenth back.
        EXPECT_NEAR(arm.angle - from, -was_turning * turned, 0.15) << knocks_back;
        arm.destroy();
    }
}

TEST_F(tentacles, while_thrown_a_teletentacle_ignores_knockbacks_but_a_plain_hit_turns_it_again) {
    enemy& arm = armed_teletentacle();
    blow& thrown = aim(arm, 1, true);
    thrown.flinch_time = 100;
    frames(1);
    thrown.destroy();
    const double thrown_turn = next_turn(arm);
    const int way = thrown_turn > 0 ? 1 : -1;
    EXPECT_NEAR(thrown_turn, way * 7.9, 1e-9);

    // The ignored knockback still costs a frame: 7.9, then 7.8 inside strike(), then 7.7. The
    // plain hit starts anew the other way at 4, and 3.9 follows.
    strike(arm, 1, true);
    EXPECT_NEAR(next_turn(arm), way * 7.7, 1e-9);
    strike(arm, 1);
    EXPECT_NEAR(next_turn(arm), -way * 3.9, 1e-9);
}

TEST_F(tentacles, a_paused_teletentacle_still_shrinks_away_and_comes_up_but_grows_no_further) {
    enemy& arm = armed_teletentacle();
    frames_until([&] { return arm.scale.y < 1; });
    common().enemy_paused = true;
    const rt::vec2 before = arm.position();
    // Shrinking goes by 0.04 a frame: 24 steps from 0.96 to 0, and one frame more to find nothing
    // left and move.
    EXPECT_EQ(frames_until([&] { return arm.position() != before; }), 25);
    frames(30);
    EXPECT_EQ(arm.scale.y, 0);
    common().enemy_paused = false;
}

TEST_F(tentacles, a_rift_opens_194_frames_after_it_is_seen_and_only_then_can_be_hit) {
    enemy& rift = place(tentacle_rifts, 300, 300);
    rift.asleep = true;
    EXPECT_EQ(frames_until([&] { return !rift.asleep; }), 1);
    frames(100);
    strike(rift, 10);
    EXPECT_EQ(rift.hp_current, rift.hp_max);
    // A hundred frames and the strike's own make 101, leaving 93 of the 194.
    EXPECT_EQ(frames_until([&] { return rift.attackable; }), 194 - 101);
    EXPECT_EQ(rift.scale, (rt::vec2{1, 1}));
    EXPECT_EQ(common().map_enemies.mark(rift.id()), rift_open);
    strike(rift, 10);
    EXPECT_LT(rift.hp_current, rift.hp_max);
    EXPECT_EQ(rift.player_damage, 0) << "touching it never hurts";
}

TEST_F(tentacles, an_open_rift_calls_up_a_catillithid_and_a_brain_in_turn_whenever_one_is_missing) {
    constexpr std::string_view catillithid = "ao_psy_catillithid_untracked";
    constexpr std::string_view brain = "ao_psy_elderbrain_untracked";
    enemy& rift = place(tentacle_rifts, 300, 300);
    restore_rift(rift, rift_open);
    for (const std::string_view called : {catillithid, brain}) {
        EXPECT_EQ(frames_until([&] { return count(called) > 0; }), 60 + 240) << called;
        EXPECT_FALSE(the(called).experience) << called;
        EXPECT_EQ(the(called).facing(), -1) << called << " faces the dreamer";
    }
    // Two more rounds of 300 frames go by with both present, and neither may appear twice.
    frames(600);
    EXPECT_EQ(count(catillithid), 1);
    EXPECT_EQ(count(brain), 1);

    // The brain is still there, so the next one called up is a catillithid again.
    the(catillithid).destroy();
    const int waited = frames_until([&] { return count(catillithid) > 0; });
    // The 240 frames run in full, but the 60 before them may be partly over when the catillithid
    // goes, hence a range.
    EXPECT_GT(waited, 240);
    EXPECT_LE(waited, 300);
}

TEST_F(tentacles, a_placed_rift_comes_back_closed_open_or_not_at_all_as_it_was_left) {
    const rt::vec2 spot = start + rt::vec2{200, -100};
    // The spawner is persistent so that it lasts into the room entered next, where it brings up
    // the rift or, if that is gone for good, nothing; the result is then null.
    const auto come_back = [&] {
        world().create(tentacle_rifts.spawns.kind, spot, 0)->persistent = true;
        room(rm::ice_a_00_00, start);
        return world().first<enemy>(tentacle_rifts.tracked.kind);
    };
    enemy* rift = come_back();
    frames(100);
    rift = come_back();
    EXPECT_EQ(rift->scale.y, 0) << "left while it opened, it is closed again";
    frames_until([&] { return rift->attackable; });
    strike(*rift, 10);

    rift = come_back();
    EXPECT_TRUE(rift->attackable) << "seen open, it is open at once";
    EXPECT_EQ(rift->hp_current, rift->hp_max);
    strike(*rift, 100000);
    frames(1);
    EXPECT_EQ(come_back(), nullptr);
}

TEST_F(tentacles, a_rift_brought_back_open_and_killed_pulls_its_arms_in_as_it_closes) {
    enemy& rift = place(tentacle_rifts, 200, 100); // Wholly in view.
    restore_rift(rift, rift_open);
    strike(rift, 100000);
    frames(20);
    // The four small tentacles, and the three arms, each on its base: its own picture only gives its size.
    EXPECT_EQ(pieces_drawn_by(rift), 4 + 3 + 3);
}

TEST_F(tentacles, a_killed_rift_closes_over_a_fire_for_200_frames_and_stays_gone) {
    enemy& rift = place(tentacle_rifts, 300, 300);
    restore_rift(rift, rift_open);
    EXPECT_TRUE(rift.attackable);
    const auto defeated = common().enemy_defeated;
    strike(rift, 100000);
    const double opened_at = rift.angle;
    // With the strike's own frame this makes two, so 198 remain of the 200 it takes to close.
    frames(1);
    EXPECT_EQ(common().enemy_defeated, defeated + 1);
    EXPECT_EQ(count("ao_all_effects_building_explosion"), 1);
    const rt::instance_id id = rift.id();
    // It closes from the frame of its death on.
    EXPECT_EQ(frames_until([&] { return rift.scale.x == 0; }), 199 - 1);
    EXPECT_NEAR(rift.angle - opened_at, 316, 1);
    EXPECT_EQ(frames_until([&] { return count("ao_psy_tentaclerift_tracked") == 0; }), 2);
    EXPECT_EQ(common().map_enemies.mark(id), rift_gone) << "its removal does not overwrite its end";
}

} // namespace
} // namespace nilo::psy::testing
