#include "game/world/block_path.h"
#include "level.h"

namespace nilo {
namespace {

TEST(block_paths, a_block_starts_where_the_clock_has_brought_it) {
    const block_path there_and_back("diagonal", {100, 100});
    for (const auto& [distance, offset] : {std::pair{200, 200.0}, {320, 320}, {400, 240}, {640, 0}})
        EXPECT_EQ(there_and_back.after(distance).position, (rt::vec2{100 + offset, 100 + offset}));
    EXPECT_EQ(block_path("lift_cw_left", {}).after(2368 - 4).position, (rt::vec2{0, 4}));
}

class blocks : public level {
public:
    void stand_on(const rt::instance& block) {
        player().settle();
        player().stand_at(block.position() + rt::vec2{32, -1});
    }
};

TEST_F(blocks, a_moving_block_carries_the_dreamer_all_the_way_round) {
    place(
        {.kind = "ao_all_movingblock", .position = {800, 700}, .properties = {{"path", "wheel_lower_left"}}});
    enter_empty_room();
    const rt::instance& block = *first("ao_all_movingblock");
    const rt::vec2 start = block.position();
    stand_on(block);
    for (int frame = 0; frame < 1056; ++frame) {
        frames();
        ASSERT_EQ(player().position() - block.position(), (rt::vec2{32, -46})) << frame;
    }
    EXPECT_EQ(block.position(), start);
}

TEST_F(blocks, a_ride_goes_on_through_a_gate) {
    place({.kind = "ao_all_rightgate_perfect", .properties = {leads_to(other_room)}});
    place({.kind = "ao_all_movingblock", .position = {2340, 300}, .properties = {{"path", "diagonal"}}});
    place({.kind = "ao_all_movingblock", .position = {420, 300}, .properties = {{"path", "diagonal"}}},
          other_room);
    common().room_checkpoint = empty_room;
    common().gameplay_frame = 0;
    enter_empty_room();
    stand_on(*first("ao_all_movingblock"));
    frames(60);
    ASSERT_TRUE(in(other_room));
    EXPECT_EQ(player().position() - first("ao_all_movingblock")->position(), (rt::vec2{32, -46}));
}

TEST_F(blocks, a_wall_wipes_the_dreamer_off_a_moving_block) {
    place({.kind = "ao_all_movingblock", .position = {800, 640}, .properties = {{"path", "east"}}});
    common().gameplay_frame = 0;
    enter_empty_room();
    world().room().tiles.set({896, 600}, rt::tile_layer::solid);
    stand_on(*first("ao_all_movingblock"));
    frames(40);
    EXPECT_NEAR(player().x + player().body.right_bb, 895, 1);
}

// Only feet that rest on it are carried: one jumping up through it, or dropping through, is left to fly.
TEST_F(blocks, a_moving_block_leaves_a_rising_or_dropping_dreamer_alone) {
    place({.kind = "ao_all_movingblock", .position = {800, 500}, .properties = {{"path", "east"}}});
    for (const bool dropping : {false, true}) {
        common().gameplay_frame = 0;
        enter_empty_room();
        const rt::instance& block = *first("ao_all_movingblock");
        stand_on(block);
        frames();
        ASSERT_EQ(player().position() - block.position(), (rt::vec2{32, -46}));
        if (dropping) {
            hold(button::down);
            press(button::a);
        } else {
            // So slow that the feet are still on its row when it moves.
            player().launch(0.5);
        }
        const double from = player().x;
        frames();
        EXPECT_EQ(player().x, from) << (dropping ? "dropping" : "rising");
        release(button::down);
    }
}

TEST_F(blocks, phasing_blocks_join_the_cycle_where_the_clock_stands) {
    place({.kind = "ao_all_phasingblock_a"});
    for (const auto& [clock, phase, left] : {std::tuple{150, "ao_all_phasingblock_a", 49},
                                             {300, "ao_all_phasingblock_b", 99},
                                             {399, "ao_all_phasingblock_a", 200}}) {
        common().gameplay_frame = clock;
        world().go_to(empty_room);
        world().change_room_now();
        ASSERT_EQ(count(phase), 1) << clock;
        EXPECT_EQ(first(phase)->timers[0], left);
    }
}

TEST_F(blocks, they_keep_time_across_pauses) {
    place({.kind = "ao_all_phasingblock_a"});
    place({.kind = "ao_all_movingblock", .position = {800, 300}, .properties = {{"path", "east"}}});
    common().gameplay_frame = 0;
    enter_empty_room();
    const block_path path("east", {800, 300});
    for (const int clock : {100, 250, 350, 450, 700}) {
        frames_until([&] { return common().gameplay_frame >= clock; });
        pause_and_resume();
        frames();
        const int now = common().gameplay_frame;
        EXPECT_EQ(count("ao_platform_parent"), now % 400 < 199 ? 2 : 1) << clock;
        EXPECT_EQ(first("ao_all_movingblock")->position(), path.after(2 * now).position) << clock;
    }
}

TEST_F(blocks, a_crumbling_block_breaks_when_stood_on_and_stays_away) {
    const char* crumbling = "ao_all_temporaryblock_spawner";
    place({.kind = crumbling, .position = {800, 600}});
    place({.kind = crumbling, .position = {1180, 700}}); // Through the dreamer's chest.
    enter_empty_room(1200);
    frames(60);
    stand_on(*first(crumbling));
    frames(10);
    pause_and_resume();
    EXPECT_EQ(count(crumbling), 2);
    frames(30);
    EXPECT_EQ(count(crumbling), 1);
    enter_empty_room();
    EXPECT_EQ(count(crumbling), 1);
}

} // namespace
} // namespace nilo
