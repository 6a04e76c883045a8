/*
 * Plays short scenes with one or two room objects and checks what they do to the dreamer, the
 * solid tiles and the run's counters. The fixture puts the dreamer at x 1200 in the empty room. A
 * test then spawns an object straight into the running room, or adds a placement and enters again,
 * which it needs when leaving and coming back is the point. Y grows downward, so a negative
 * jump_speed means rising.
 */
#include "game/enemies/enemy.h"
#include "game/presentation/splatter.h"
#include "game/world/blockade.h"
#include "ids/art_effects.h"
#include "ids/art_world.h"
#include "level.h"

namespace nilo {
namespace {

class level_objects : public level {
public:
    level_objects() { enter_empty_room(1200); }

    /// How far the dreamer gets above the present height before coming down.
    double rise() {
        // The height is read before the launch, so call this right after spawning whatever
        // launches him. The second wait ends at the top, where jump_speed stops being negative.
        const double start = player().y;
        frames_until([&] { return player().jump_speed < 0; });
        frames_until([&] { return player().jump_speed >= 0; });
        return start - player().y;
    }
};

TEST_F(level_objects, spikes_take_a_fifth_of_the_health_even_in_a_dash) {
    spawn("ao_all_spikes", {1280, floor_y - 32});
    hold(button::right);
    hold(button::b);
    frames();
    ASSERT_TRUE(player().dashing);
    frames(12);
    EXPECT_NEAR(stats().player_currenthp, 0.8 * stats().player_maxhp, 0.5);
    EXPECT_EQ(common().damage_taken, 1);
}

TEST_F(level_objects, a_pitfall_bounces_every_time_but_spares_the_invulnerable) {
    spawn("ao_all_pitfall", {1184, floor_y - 32});
    EXPECT_NEAR(rise(), 170, 5);
    // The second bounce comes while he is still invulnerable from the first, so one hit is
    // counted. The unchanged x shows that he is thrown straight up.
    frames_until([&] { return player().jump_speed < 0; });
    EXPECT_EQ(common().damage_taken, 1);
    EXPECT_EQ(player().x, 1200);
}

TEST_F(level_objects, a_spring_lifts_its_full_height_without_the_button) {
    spawn("ao_all_springpad", {1200, floor_y});
    EXPECT_NEAR(rise(), 286, 2);
}

TEST_F(level_objects, a_ring_turns_a_fall_into_a_long_level_dash) {
    player().move_to({1200, 300});
    spawn("ao_all_speedring", {1200, 500}).scale.x = -1;
    frames_until([&] { return player().dashing; });
    const double height = player().y;
    EXPECT_EQ(frames_until([&] { return !player().dashing; }), 45);
    EXPECT_NEAR(player().y, height, 1);
    // 44 frames at 11 pixels carry him 484 to the left, to 716; the tolerance covers one frame's
    // step.
    EXPECT_NEAR(player().x, 1200 - 44 * 11, 12);
}

TEST_F(level_objects, a_ring_turns_a_dash_that_goes_against_it_and_lets_one_with_it_through) {
    hold(button::b);
    frames();
    release(button::b);
    spawn("ao_all_speedring", player().position() + rt::vec2{40, 0}).scale.x = -1;
    frames_until([&] { return player().anim_dir == -1; }, 10);
    EXPECT_TRUE(player().forced_left && !player().forced_right);
    const int dash_left = player().timers[pc_all_nilo::dash_timer];
    EXPECT_EQ(dash_left, data().equipment.bonus_dashtime + 30);

    rt::instance& going_along = spawn("ao_all_speedring", player().position());
    going_along.scale.x = -1;
    frames(8);
    // A ring that points the way he already dashes must not act: its timer stays idle, and his
    // dash timer loses exactly the 8 frames played.
    EXPECT_TRUE(going_along.timers.idle(0));
    EXPECT_EQ(player().timers[pc_all_nilo::dash_timer], dash_left - 8);
}

TEST_F(level_objects, a_spring_launches_a_rising_dreamer_too_but_rests_between_launches) {
    hold(button::a);
    frames(3);
    ASSERT_LT(player().jump_speed, 0);
    const rt::instance& pad = spawn("ao_all_springpad", player().position());
    frames();
    EXPECT_EQ(player().jump_speed, -13);

    // Back on the pad right after a launch he gets gravity alone: -2 plus 0.3 is -1.7, not another
    // -13.
    player().move_to(pad.position());
    player().jump_speed = -2;
    frames();
    EXPECT_DOUBLE_EQ(player().jump_speed, -1.7);
}

TEST_F(level_objects, a_barrier_shows_only_while_it_is_pushed_against) {
    const rt::instance& cue = spawn("ao_all_barrier_right", {1214, 650});
    frames();
    EXPECT_EQ(cue.alpha, 0);
    hold(button::right);
    frames();
    EXPECT_GE(cue.alpha, 0.4);
}

TEST_F(level_objects, a_blockade_gives_back_the_cell_that_it_found) {
    // Two blocks go down from the cell above the floor, so one fills an empty cell and the other a
    // solid one. Each cell must return to what it was.
    lay_blockades(world(), ao_all_blockade::left_kind, {1600, floor_y - 32}, southward, 2);
    EXPECT_FALSE(solid_at({1600, floor_y - 1}));
    frames();
    open_blockades(world());
    frames(20);
    // The upper cell is still solid 20 frames after the first call; it opens 15 frames after this
    // one.
    open_blockades(world());
    EXPECT_EQ(frames_until([&] { return !solid_at({1600, floor_y - 1}); }), 15);
    EXPECT_TRUE(solid_at({1600, floor_y}));
    EXPECT_EQ(count("ao_all_blockade"), 0);
}

TEST_F(level_objects, a_crate_falls_into_the_place_of_a_broken_one) {
    place({.kind = "ao_all_crate_spawner", .position = {1600, floor_y - 32}});
    place({.kind = "ao_all_crate_spawner", .position = {1600, floor_y - 96}});
    enter_empty_room();
    frames(20);
    EXPECT_TRUE(solid_at({1600, floor_y - 96}));
    first("ao_all_crate_tracked")->as<enemy>()->kill();
    frames(45);
    EXPECT_EQ(first("ao_all_crate_tracked")->y, floor_y - 32);
    EXPECT_TRUE(solid_at({1600, floor_y - 32}));
    EXPECT_FALSE(solid_at({1600, floor_y - 96}));
    EXPECT_EQ(common().enemy_defeated, 0);
    // The broken crate is remembered across the visit, so one of the two placed comes back.
    enter_empty_room();
    EXPECT_EQ(count("ao_all_crate_tracked"), 1);
}

TEST_F(level_objects, a_crate_that_has_spilled_stays_broken_when_the_room_ends_before_it_is_gone) {
    place({.kind = "ao_all_crate_spawner", .position = {1600, floor_y - 32}});
    enter_empty_room();
    frames(20);
    first("ao_all_crate_tracked")->as<enemy>()->kill();
    // The splatter appears while the crate still exists. The room must be left in that gap, and
    // the assertion proves that it was.
    frames_until([&] { return count("ui_gui_splatterstandard") > 0; });
    ASSERT_EQ(count("ao_all_crate_tracked"), 1);
    enter_empty_room();
    EXPECT_EQ(count("ao_all_crate_tracked"), 0);
}

// A kick symbol is counted a frame after the blow and goes a frame after that; a room left in either frame
// must not bring it back to be broken again.
TEST_F(level_objects, a_struck_kick_symbol_stays_broken_when_the_room_ends_before_it_is_gone) {
    place({.kind = "ao_bed_kicksymbol_spawner", .position = {1600, floor_y - 64}});
    for (const int frames_after_blow : {0, 1}) {
        // The round before left the symbol recorded as broken; clearing the record brings it back.
        common().map_enemies.clear();
        enter_empty_room();
        frames();
        // The counter runs on over both rounds, so each is measured from its own start. Even with
        // 0 frames after the blow, exactly one must be added.
        const int defeated = common().enemy_defeated;
        first("ao_bed_kicksymbol_tracked")->as<enemy>()->kill();
        frames(frames_after_blow);
        ASSERT_EQ(count("ao_bed_kicksymbol_tracked"), 1);
        enter_empty_room();
        EXPECT_EQ(count("ao_bed_kicksymbol_tracked"), 0) << frames_after_blow;
        EXPECT_EQ(common().enemy_defeated, defeated + 1) << frames_after_blow;
    }
}

TEST_F(level_objects, a_crate_breaks_harmlessly_on_the_dreamers_head) {
    spawn("ao_all_crate_tracked", {1216, 416});
    frames_until([&] { return count("ao_all_crate_tracked") == 0; });
    EXPECT_EQ(common().damage_taken, 0);
    // The scan starts 32 above the crate's first position, so solid cells left along its fall
    // would show.
    for (double y = 384; y < floor_y; y += 32) EXPECT_FALSE(solid_at({1216, y})) << y;
}

TEST_F(level_objects, the_common_crate_bursts_into_boards_and_the_sword_crate_into_the_star_puff) {
    for (const auto& [kind, burst] : {std::pair{"ao_all_crate_tracked", spr::ao_all_crate_broken},
                                      {"ao_bed_crate_swordsitem", spr::effect_splatter}}) {
        for (ui_gui_splatterstandard& old : world().all<ui_gui_splatterstandard>()) old.destroy();
        spawn(kind, {1600, floor_y - 32}).as<enemy>()->kill();
        frames(2);
        std::vector<rt::sprite_id> bursts;
        for (const ui_gui_splatterstandard& each : world().all<ui_gui_splatterstandard>())
            if (each.sprite) bursts.push_back(each.sprite);
        EXPECT_EQ(bursts, std::vector{burst}) << kind;
    }
}

TEST_F(level_objects, a_smashed_vase_counts_and_leaves_its_shards_for_the_next_visit) {
    place({.kind = "ao_all_vase_spawner", .position = {1236, floor_y - 17}});
    enter_empty_room(1200);
    player().face(1);
    // The limit of twenty blows makes an unbreakable vase fail the checks below instead of looping
    // forever.
    for (int blow = 0; blow < 20 && count("ao_all_vase_tracked") > 0; ++blow) {
        press(button::x);
        frames(50);
    }
    EXPECT_EQ(common().enemy_defeated, 1);
    EXPECT_GT(stats().player_totalxp, 0);
    enter_empty_room();
    EXPECT_EQ(count("ao_all_vase_tracked"), 0);
    EXPECT_EQ(count("ui_gui_corpse"), 1);
}

} // namespace
} // namespace nilo
