/*
 * Tests that platforms keep to the game clock and hold up whoever stands on them. Where a moving
 * or phasing block is depends on common().gameplay_frame, so many tests set that clock to 0 before
 * entering the room and can then predict positions at two pixels per frame. A dreamer is put on a
 * block through stand_on, frames are played, and his offset from the block is compared. Standing
 * on a top at y means that his feet, player().y plus bottom_bb, are at y - 1. The last test
 * crosses kinds of block with ways of coming onto them.
 */
#include "game/world/block_path.h"
#include "level.h"

#include <functional>
#include <limits>
#include <optional>

namespace nilo {
namespace {

TEST(block_paths, a_block_starts_where_the_clock_has_brought_it) {
    // The distance counts along each axis, so x and y share one offset. The way out is 320 long
    // and the way back as long: 400 is 80 into the return, which leaves 320 - 80 = 240, and 640 is
    // back at the start.
    const block_path there_and_back("diagonal", {100, 100});
    for (const auto& [distance, offset] : {std::pair{200, 200.0}, {320, 320}, {400, 240}, {640, 0}})
        EXPECT_EQ(there_and_back.after(distance).position, (rt::vec2{100 + offset, 100 + offset}));
    // Close to the end of a longer path: at distance 2364 the block is 4 pixels below its start.
    EXPECT_EQ(block_path("lift_cw_left", {}).after(2368 - 4).position, (rt::vec2{0, 4}));
}

class blocks : public level {
public:
    // Puts the feet over the middle of a 64 pixel wide block, one pixel above its top. Once he
    // rests there his position is {32, -46} from the block's, the offset that the tests below
    // compare with.
    void stand_on(const rt::instance& block) {
        player().settle();
        player().stand_at(block.position() + rt::vec2{32, -1});
    }
};

// At two pixels a frame, 1056 frames make 2112 pixels, one whole round of this path. The clock is
// not reset, because the round is measured from wherever the block happens to be on entry.
TEST_F(blocks, a_moving_block_carries_the_dreamer_all_the_way_round) {
    place(
        {.kind = "ao_all_movingblock", .position = {800, 700}, .properties = {{"path", "wheel_lower_left"}}});
    enter_empty_room();
    const rt::instance& block = *first("ao_all_movingblock");
    const rt::vec2 start = block.position();
    stand_on(block);
    for (int frame = 0; frame < 1056; ++frame) {
        frames();
        // Compared in each frame rather than at the end, so a slip at a corner of the path that
        // later evens out still fails, and the frame number tells which corner.
        ASSERT_EQ(player().position() - block.position(), (rt::vec2{32, -46})) << frame;
    }
    EXPECT_EQ(block.position(), start);
}

TEST_F(blocks, a_rising_block_catches_a_dreamer_who_falls_onto_it_from_any_height) {
    place({.kind = "ao_all_movingblock", .position = {800, 600}, .properties = {{"path", "up"}}});
    // Raising the start one pixel at a time shifts the moment of meeting, so that feet and block,
    // both moving, come together at many different distances within a frame.
    for (int above = 0; above < 120; ++above) {
        // Has to precede the entry, since the block takes its place on the path from the clock as
        // the room starts. Otherwise each height would meet the block at another point of its way.
        common().gameplay_frame = 0;
        enter_empty_room();
        const rt::instance& block = *first("ao_all_movingblock");
        player().settle();
        player().stand_at(block.position() + rt::vec2{32, -1.0 - above});
        frames(100);
        EXPECT_EQ(player().position() - block.position(), (rt::vec2{32, -46})) << "dropped from " << above;
    }
}

// A lift may carry a dreamer only until something else holds him. In the first row it needs 160 of
// the 200 frames to sink 320 pixels to the floor, and then he must stay there instead of leaving
// with it again. In the second it starts 64 pixels below the ledge and passes its height after 32
// frames, without taking him along.
TEST_F(blocks, a_lift_leaves_a_dreamer_on_the_ground_he_stands_on) {
    struct row {
        const char* name;
        // Where the block is placed; with the clock at 0 it also starts there.
        rt::vec2 lift;
        const char* path;
        std::optional<rt::vec2> feet; ///< Else on the lift's top.
        bool ledge;                   ///< A tile under the feet, 128 px above the floor.
    };
    constexpr double ledge_top = floor_y - 128;
    for (const row& row : {
             row{"ridden down to the floor and turning there", {800, floor_y - 320}, "down", {}, false},
             row{"rising past a ledge under one foot",
                 {800, floor_y - 64},
                 "up",
                 rt::vec2{870, ledge_top - 1},
                 true},
         }) {
        // Placements outlast a pass of the loop. The previous row's lift has to go, or first()
        // could find that one.
        std::erase_if(placements(), [](const rt::placement& p) { return p.kind == "ao_all_movingblock"; });
        place({.kind = "ao_all_movingblock", .position = row.lift, .properties = {{"path", row.path}}});
        common().gameplay_frame = 0;
        enter_empty_room();
        // The tile is written into the room that is now loaded, so this can only follow the entry.
        if (row.ledge) world().room().tiles.set({row.feet->x, ledge_top}, rt::tile_layer::solid);
        const rt::instance& block = *first("ao_all_movingblock");
        player().settle();
        player().stand_at(row.feet.value_or(block.position() + rt::vec2{32, -1}));
        frames(200);
        const double ground = row.ledge ? ledge_top : floor_y;
        // Feet rest one pixel above whatever holds them, be it the floor or the ledge.
        EXPECT_EQ(player().y + player().body.bottom_bb, ground - 1) << row.name;
    }
}

// The gate shifts the dreamer by 1920 pixels, and the two blocks are placed 1920 apart (2340 and
// 420). Sharing the clock, they are at the same point of their paths, so the second takes over
// exactly under his feet. He starts at x 2372 and passes the edge at 2400 after 15 frames, well
// within the 60.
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

// The wall's face is at x 896, at the height of the dreamer's body but above the block. He starts
// at 832 and 40 frames would bring him to 912, so his right side must have been held just before
// the face while the block went on beneath him.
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
        // One frame of being carried first, so that the next one shows the carrying stop and not
        // merely fail to begin.
        frames();
        ASSERT_EQ(player().position() - block.position(), (rt::vec2{32, -46}));
        if (dropping) {
            hold(button::down);
            press(button::a);
        } else {
            // So slow that the feet are still on its row when it moves.
            player().launch(0.5);
        }
        // Taken after the input and before the block's next step. The block moves two pixels east
        // in that frame, so an unchanged x means that he was not taken along.
        const double from = player().x;
        frames();
        EXPECT_EQ(player().x, from) << (dropping ? "dropping" : "rising");
        release(button::down);
    }
}

// Settling onto a block as he walks must not keep a dreamer who means to drop through it: running along a row
// and dropping, he passes it and comes down on the floor below.
TEST_F(blocks, a_running_dreamer_still_drops_through_a_row) {
    constexpr double top = 576;
    // Far enough down that feet on the floor, at 767, cannot be confused with feet on the row, at
    // 575.
    constexpr double floor = top + 192;
    for (int i = 0; i < 6; ++i) place({.kind = "ao_all_stationaryblock", .position = {1024 + 64.0 * i, top}});
    enter_empty_room();
    // The floor reaches beyond both ends of the row, so he lands on it at the same height wherever
    // he leaves the row. That is why the landing height alone would prove nothing.
    for (double x = 896; x < 1600; x += rt::tile_layer::cell_size)
        world().room().tiles.set({x, floor}, rt::tile_layer::solid);
    stand_on(*first("ao_all_stationaryblock"));
    hold(button::right);
    frames(20);
    ASSERT_EQ(player().y + player().body.bottom_bb, top - 1) << "never ran along the row";
    hold(button::down);
    press(button::a);
    frames(40);
    // The row ends at 1024 + 384 = 1408. With his right side still short of that, he can only have
    // come down through the blocks.
    EXPECT_LT(player().x + player().body.right_bb, 1024 + 64 * 6) << "ran off the row's end";
    EXPECT_EQ(player().y + player().body.bottom_bb, floor - 1) << "not on the floor below the row";
    release(button::down);
    release(button::right);
}

// Each phase lasts 200 frames and the change comes one frame before the round number. At clock 150
// the first phase has 199 - 150 = 49 left, at 300 the second has 399 - 300 = 99, and at 399 the
// first has begun again with its full 200.
TEST_F(blocks, phasing_blocks_join_the_cycle_where_the_clock_stands) {
    place({.kind = "ao_all_phasingblock_a"});
    for (const auto& [clock, phase, left] : {std::tuple{150, "ao_all_phasingblock_a", 49},
                                             {300, "ao_all_phasingblock_b", 99},
                                             {399, "ao_all_phasingblock_a", 200}}) {
        common().gameplay_frame = clock;
        world().go_to(empty_room);
        // The change is made on the spot, and the test plays no frame between setting the clock
        // and reading the timer.
        world().change_room_now();
        ASSERT_EQ(count(phase), 1) << clock;
        EXPECT_EQ(first(phase)->timers[0], left);
    }
}

// Pauses must not put the blocks out of step: afterwards they are where the clock says, as if
// there had been none. The clocks chosen fall into both phases and into a second round.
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
        // Read after the pause, since the clock need not stand exactly at the value waited for.
        const int now = common().gameplay_frame;
        // The moving block always counts as one platform, and the phasing block adds a second in
        // its first phase. Clock 450 is 50 into the second round and gives two; 700 is 300 into it
        // and gives one.
        EXPECT_EQ(count("ao_platform_parent"), now % 400 < 199 ? 2 : 1) << clock;
        EXPECT_EQ(first("ao_all_movingblock")->position(), path.after(2 * now).position) << clock;
    }
}

TEST_F(blocks, a_crumbling_block_breaks_when_stood_on_and_stays_away) {
    const char* crumbling = "ao_all_temporaryblock_spawner";
    place({.kind = crumbling, .position = {800, 600}});
    place({.kind = crumbling, .position = {1180, 700}}); // Through the dreamer's chest.
    enter_empty_room(1200);
    // Overlapping the chest is not standing on it: these 60 frames are longer than the 40 in which
    // the other block breaks, and still both are there afterwards.
    frames(60);
    stand_on(*first(crumbling));
    frames(10);
    // Pausing in the middle of the crumbling must neither bring the break forward nor call it off.
    pause_and_resume();
    EXPECT_EQ(count(crumbling), 2);
    frames(30);
    EXPECT_EQ(count(crumbling), 1);
    // The broken block stays away on a fresh entry, and the untouched one is still there.
    enter_empty_room();
    EXPECT_EQ(count(crumbling), 1);
}

// However the dreamer comes onto a row of blocks, stepping or running off a ledge, in a dash, landing from a
// jump with the run held or setting off from a standstill on it, his feet stay on its top all the way along.
TEST_F(blocks, every_block_holds_a_dreamer_who_walks_runs_dashes_or_falls_onto_it) {
    struct ground {
        const char* kind;
        const char* path; // A moving row leaves the ledge behind, so it is only landed on and walked along.
    };
    struct approach {
        const char* how;
        rt::vec2 feet; // From the row's west end, which may have moved off by then.
        bool from_ledge;
        // Called once, with right already held and the dreamer in place.
        std::function<void()> go;
    };
    constexpr double top = 576; // Of the ledge and of the row.
    constexpr double row_west = 1024;
    constexpr int row_length = 6;
    const ground kinds[] = {{"ao_all_stationaryblock", ""},
                            {"ao_all_temporaryblock_spawner", ""},
                            {"ao_all_phasingblock_a", ""},
                            {"ao_all_movingblock", "east"},
                            {"ao_all_movingblock", "up"}};
    // The offsets are from the row's west end at 1024. A negative x starts on the ledge, which
    // begins 256 pixels before the row, and "lands running" drops from 150 pixels up onto the
    // second block.
    const approach approaches[] = {
        {"steps on", {-24, -1}, true, [] {}},
        {"runs on", {-124, -1}, true, [&] { player().run_current = pc_all_nilo::run_base; }},
        {"dashes on", {-64, -1}, true, [&] { press(button::b); }},
        {"lands running", {76, -150}, false, [] {}},
        {"sets off on it", {32, -1}, false, [] {}},
    };
    // Each pass starts from this copy, so rows do not pile up from one combination to the next.
    const std::vector<rt::placement> bare = placements();
    for (const ground& row : kinds) {
        for (const approach& way : approaches) {
            const bool moving = *row.path != '\0';
            if (moving && way.from_ledge) continue;
            SCOPED_TRACE(std::string(row.kind) + " " + row.path + ", " + way.how);
            placements() = bare;
            for (int i = 0; i < row_length; ++i)
                place({.kind = row.kind,
                       .position = {row_west + 64 * i, top},
                       .properties = {{"path", row.path}}});
            // Broken blocks stay away when a room is entered again, so what earlier passes left
            // behind is cleared first and each pass meets a whole row.
            common().map_enemies.clear();
            common().gameplay_frame = 0;
            enter_empty_room();
            for (double x = row_west - 256; x < row_west; x += rt::tile_layer::cell_size)
                world().room().tiles.set({x, top}, rt::tile_layer::solid);
            player().stand_at(first(row.kind)->position() + way.feet);
            hold(button::right);
            way.go();

            bool across = false;
            int sunk_at = -1;
            for (int frame = 0; frame < 150 && !across && sunk_at < 0; ++frame) {
                frames();
                // The row is measured anew in each frame, because moving blocks shift and crumbled
                // ones drop out. Starting from the infinities lets the first block found set both
                // ends.
                double west = std::numeric_limits<double>::infinity();
                double east = -west;
                double surface = top;
                for (const rt::instance& block : world().all<rt::instance>(kind_named(row.kind))) {
                    west = std::min(west, block.x);
                    east = std::max(east, block.x + 64);
                    // One height serves for all, since the blocks of a row move together.
                    surface = block.y;
                }
                const tile_body& body = player().body;
                const double feet = player().y + body.bottom_bb;
                // The right side is counted inclusively: at exactly 1024 he is already over a row
                // that starts there.
                const bool over = player().x + body.right_bb >= west && player().x + body.left_bb < east;
                // On a top at 576 the feet belong at 575; 576 is already too deep, while a smaller
                // value only means that he is in the air.
                if (over && feet > surface - 1) sunk_at = frame;
                // Done when he stands, not flies, within the last 32 pixels: for a row that keeps
                // still, from x 1376 on with his feet at 575.
                across = !player().jumping && player().x >= east - 32 && feet == surface - 1;
            }
            EXPECT_EQ(sunk_at, -1) << "the frame in which the feet sank into it";
            EXPECT_TRUE(across) << "never stood at its far end";
            release(button::right);
        }
    }
}

} // namespace
} // namespace nilo
