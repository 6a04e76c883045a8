/*
 * Drives the running game frame by frame through button input and checks exact positions, speeds
 * and durations. Each test begins on the bare floor of the stage fixture, and those with several
 * scenes call clear_stage in between, which also releases the buttons and puts the dreamer back at
 * start. hold leaves a button down without running a frame, while press and press_anew run the
 * frame of the press, so an expectation can follow them directly. y grows downward, so a higher
 * point has the smaller y.
 */
#include "game/player/stage.h"

#include <algorithm>

namespace nilo::testing {
namespace {

using movement = stage;
using enum platform_tile_kind;

// Rooms are laid out by these figures.
TEST_F(movement, reaches_as_far_as_the_maps_expect) {
    struct reach {
        const char* move;
        std::function<void()> prepare;
        bool jumps_twice;
        double rise;
        double distance;
    };
    const auto jump = [&] { hold(button::a); };
    const auto dash_and_jump = [&] {
        press(button::b);
        frames(10);
        jump();
    };
    const reach table[] = {
        {"running jump", jump, false, 170, 476},
        {"jump out of a ground dash", dash_and_jump, false, 170, 748},
        {"double jump", jump, true, 340, 812},
        {"spring pad", [&] { player().launch(13); }, false, 286, 616},
    };
    stats().upgrade[apparel_slot::neck] = true;

    for (const reach& row : table) {
        SCOPED_TRACE(row.move);
        clear_stage();
        hold(button::right);
        frames(30);
        row.prepare();

        // Taken after prepare(), so the ten frames of a ground dash before the jump don't count
        // toward the distance.
        const rt::vec2 take_off = player().position();
        double peak = take_off.y;
        // Lets the jump begin. Without this frame the wait below could find jumping still false
        // and end at take-off.
        frames();
        if (row.jumps_twice) {
            // Pressing at the very top makes the two rises add up in full: 170 + 170 = 340.
            frames_until([&] { return player().jump_speed + 0.3 > 0; }); // The last frame of the rise.
            press_anew(button::a);
        }
        // The condition also records the peak, since it is evaluated as the frames go by.
        frames_until([&] {
            peak = std::min(peak, player().y);
            return !player().jumping;
        });
        EXPECT_EQ(take_off.y - peak, row.rise);
        EXPECT_EQ(player().x - take_off.x, row.distance);
    }
}

// Full speed is 6. After release it drops by 1 each frame, so he slides 5 + 4 + 3 + 2 + 1 = 15 and
// stands still for the rest of the ten frames.
TEST_F(movement, gathers_speed_slowly_and_stops_quickly) {
    hold(button::right);
    frames();
    EXPECT_EQ(player().x, start.x + 1);
    frames(29);
    EXPECT_EQ(player().run_current, 6);

    const double released_at = player().x;
    release(button::right);
    frames(10);
    EXPECT_EQ(player().x, released_at + 5 + 4 + 3 + 2 + 1);
    EXPECT_TRUE(player().timers.idle(pc_all_nilo::run_timer));
}

TEST_F(movement, the_newer_direction_wins_and_the_older_takes_over_again) {
    hold(button::right);
    frames(5);
    // Right stays held underneath, which is why releasing left alone turns him around again.
    hold(button::left);
    frames(5);
    EXPECT_EQ(player().anim_dir, -1);
    release(button::left);
    frames();
    EXPECT_EQ(player().anim_dir, 1);
}

// Releasing in mid-rise replaces the upward speed with a fall of 0.3. A later press in the air
// resets the gathered fall speed to the same 0.3 and doesn't end the jump.
TEST_F(movement, letting_go_cuts_a_jump_and_a_press_stalls_a_fall) {
    hold(button::a);
    frames(10);
    release(button::a);
    frames();
    EXPECT_EQ(player().jump_speed, 0.3);

    frames(10);
    press(button::a);
    EXPECT_EQ(player().jump_speed, 0.3);
    EXPECT_TRUE(player().jumping);
}

TEST_F(movement, a_ceiling_stops_a_jump_but_a_ledge_is_jumped_through_and_dropped_from) {
    const rt::rect overhead{512, floor_y - 128, 768, floor_y - 96};
    fill(overhead, solid);
    hold(button::a);
    frames_until([&] { return player().jump_speed > 0; });
    // The head, not the position, must touch the underside of the tiles.
    EXPECT_EQ(player().y + player().body.top_bb, overhead.bottom);

    clear_stage();
    fill(overhead, one_way);
    // clear_stage let go of the button, so it has to be held again. The same tiles, now one-way,
    // let him through, and he lands on their top, 128 above the floor.
    hold(button::a);
    frames(90);
    EXPECT_EQ(player().y, start.y - 128);

    hold(button::down);
    press_anew(button::a);
    frames(60);
    EXPECT_EQ(player().y, start.y);
}

TEST_F(movement, runs_over_a_hill_at_full_speed_without_leaving_the_ground) {
    // Each row is one cell narrower on both sides than the one below, so the slope tiles at its
    // ends join into an unbroken ramp, three cells high.
    for (int step = 0; step < 3; ++step) {
        const rt::rect row{896 + step * cell, floor_y - (step + 1) * cell, 1280 - step * cell,
                           floor_y - step * cell};
        fill(row, solid);
        fill({row.left, row.top, row.left + cell, row.bottom}, slope_up);
        fill({row.right - cell, row.top, row.right, row.bottom}, slope_down);
    }
    hold(button::right);
    // At 6 a frame he covers at most 150 in this time and is still short of the hill's foot at
    // 896, so the loop starts at full speed on level ground.
    frames(25);

    double highest = start.y;
    while (player().x < 1400) {
        const double before = player().x;
        frames();
        ASSERT_EQ(player().x - before, 6) << "at " << before;
        ASSERT_FALSE(player().jumping) << "at " << before;
        highest = std::min(highest, player().y);
    }
    // Proves that he went over the top and not through the hill.
    EXPECT_EQ(highest, start.y - 3 * cell);
    EXPECT_EQ(player().y, start.y);
}

TEST_F(movement, slides_down_and_jumps_off_walls_unless_they_are_slick) {
    struct wall_case {
        platform_tile_kind wall;
        bool dash_first;
        // Run speed right after the wall jump, negative because it leads left, away from the wall.
        // The slick case ends before this is read.
        double push;
    };
    for (const wall_case row : {wall_case{solid, false, -4.2}, {solid, true, -5.6}, {slick, false, 0}}) {
        clear_stage();
        fill({672, 0, 704, floor_y}, row.wall);
        hold(button::right);
        hold(button::a);
        frames(50);
        // The wall's first column is 672, so the body rests one short of it.
        EXPECT_EQ(player().x + player().body.right_bb, 671);
        if (row.wall == slick) {
            EXPECT_EQ(player().pose.anim, move_word::fall);
            EXPECT_TRUE(player().timers.idle(pc_all_nilo::wall_grace_timer));
            continue;
        }
        EXPECT_EQ(player().jump_speed, 1);
        EXPECT_EQ(player().anim_dir, -1);

        if (row.dash_first) press(button::b);
        release(button::right);
        // The button is still down from the first jump, and a wall jump needs a fresh press.
        press_anew(button::a);
        EXPECT_DOUBLE_EQ(player().run_current, row.push);
        EXPECT_DOUBLE_EQ(player().jump_speed, -9.7);
    }
}

TEST_F(movement, air_dashes_are_one_free_and_one_for_each_whole_maneuver) {
    stats().upgrade[apparel_slot::body] = true;
    data().thoughts.buff[thought::aerial] = 200;
    // Half a maneuver buys nothing: 2.5 gives two dashes, and with the free one that makes three
    // before the fourth is refused.
    common().max_aerials = 2.5;
    frames();
    player().y = 100;
    frames();

    for (const bool allowed : {true, true, true, false}) {
        const double height = player().y;
        press(button::b);
        ASSERT_EQ(player().dashing, allowed);
        if (!allowed) break;
        EXPECT_EQ(frames_until([&] { return !player().dashing; }), 14);
        EXPECT_EQ(player().y, height);
        // With the cooldown waited out, the last refusal can't be blamed on it.
        frames(pc_all_nilo::dash_cooldown);
    }
}

TEST_F(movement, a_hover_holds_its_height_until_the_meter_runs_out) {
    stats().upgrade[apparel_slot::head] = true;
    player().y = 100;
    frames();
    press(button::y);
    EXPECT_EQ(frames_until([&] { return !player().hovering; }), 77);
    EXPECT_EQ(player().y, 100);

    press(button::y);
    EXPECT_FALSE(player().hovering);
}

// The ears stay where the dreamer came to rest for as long as he idles there, and follow him again once he
// stirs.
TEST_F(movement, the_listener_stays_put_while_the_dreamer_stands_idle) {
    frames(2);
    const rt::vec2 rested = player().position();
    ASSERT_EQ(world().sound().listener, rested);
    // Moved without any input, he still counts as idle, so the listener must not follow.
    player().move_to(rested + rt::vec2{40, 0});
    frames(3);
    EXPECT_EQ(world().sound().listener, rested);

    hold(button::right);
    frames(3);
    EXPECT_EQ(world().sound().listener, player().position());
}

TEST_F(movement, ghosts_and_listener_follow_a_carried_dreamer) {
    player().carry({960, 0});
    // Entering the current room again is enough to count as a crossing.
    world().go_to(world().room().id());
    frames(2);
    EXPECT_EQ(world().sound().listener, player().position());

    // An earlier crossing without ghosts must not count toward this one.
    clear_stage();
    press(button::b);
    frames(2);
    const double oldest = player().ghosts[0].x;
    player().carry({320, 0});
    world().go_to(world().room().id());
    frames();
    // The shift must be this crossing's 320 alone, not 960 + 320 = 1280.
    EXPECT_EQ(player().ghosts[0].x, oldest + 320);
}

} // namespace
} // namespace nilo::testing
