/*
 * Checks rules of the shell that need no running game: grades and titles of a run, view sizes, the
 * trail of a bar, the breaking and typing of dialogue rows, and the motion of a portrait. Each
 * test fills a plain record or object, calls the rule directly and compares exact values, so the
 * tables double as worked examples of rounding and limits.
 */
#include "game/core/records.h"
#include "game/presentation/pip_bar.h"
#include "game/shell/dialog/dialog_page.h"
#include "game/shell/dialog/portrait.h"
#include "game/shell/grading.h"
#include "game/shell/hud.h"
#include "game/shell/view.h"

#include <gtest/gtest.h>

namespace nilo {
namespace {

TEST(grading, a_perfect_run_is_a_dreamlord_unless_it_ends_in_defeat) {
    common_record run;
    run.enemy_defeated = 55;
    run.star_collected = 1000;
    run.mission_completion = 100;
    // Just under the 360 seconds from which the time grade starts to fall.
    run.dream_seconds = 359.9;
    EXPECT_EQ(grade_run(run, run_ending::victory).score(), 100);
    EXPECT_EQ(grade_run(run, run_ending::defeat).score(), 70);
    EXPECT_EQ(title_for(100), dream_title::dreamlord);
    EXPECT_EQ(title_for(99), dream_title::dreamcrusher);
    EXPECT_EQ(title_for(19), dream_title::dreamless);
}

TEST(grading, grades_round_down_and_never_go_below_nothing) {
    common_record run;
    run.damage_taken = 40;
    run.death_taken = 2;
    run.enemy_defeated = 7;
    // Half a star short of the 1000 in the perfect run, which already costs a whole point because
    // fractions are dropped.
    run.star_collected = 999.5;
    run.mission_completion = 34;
    // Beyond 600 seconds, where even a complete mission earns nothing for time.
    run.dream_seconds = 700;
    EXPECT_EQ(grade_run(run, run_ending::victory).grade.values, (std::array{0, 5, 3, 9, 6, 0}));
}

TEST(grading, time_counts_by_how_much_of_the_mission_was_done) {
    // The grade falls evenly from 360 to 600 seconds, starting at 20 above half the mission and at
    // 10 for exactly half. At 480 seconds half the span is left, giving 10 or 5; at 599 seconds 10
    // * 1 / 240 rounds down to 0.
    const struct {
        double mission, seconds;
        int grade;
    } cases[] = {{0, 10, 0},    {50, 359, 10}, {50, 480, 5}, {50, 599, 0},
                 {51, 360, 20}, {51, 480, 10}, {100, 600, 0}};
    for (const auto& each : cases) {
        common_record run;
        run.mission_completion = each.mission;
        run.dream_seconds = each.seconds;
        EXPECT_EQ(grade_run(run, run_ending::victory).grade[category::time], each.grade)
            << each.mission << "% in " << each.seconds;
    }
}

TEST(view, follows_the_display_and_the_widescreen_option) {
    // The plain view is 540 high and between 680 and 960 wide: 1280x1024 gives 540 * 1280 / 1024 =
    // 675, raised to 680. Widescreen keeps the display's shape instead and rounds down to even
    // numbers, so 2560x1080 gives 960 * 1080 / 2560 = 405, then 404. The last two rows show that a
    // side never shrinks below 2.
    const struct {
        rt::vec2 display, plain, widescreen;
    } cases[] = {{{1920, 1080}, {960, 540}, {960, 540}}, {{2560, 1080}, {960, 540}, {960, 404}},
                 {{1366, 768}, {960, 540}, {960, 538}},  {{1280, 800}, {864, 540}, {864, 540}},
                 {{1024, 768}, {720, 540}, {720, 540}},  {{1280, 1024}, {680, 540}, {674, 540}},
                 {{961, 2}, {960, 540}, {960, 2}},       {{2, 600}, {680, 540}, {2, 540}}};
    for (const auto& each : cases) {
        records all;
        all.init_common(each.display);
        EXPECT_EQ(play_view_size(all), each.plain) << each.display.x;
        all.window.win_widescreen = true;
        EXPECT_EQ(play_view_size(all), each.widescreen) << each.display.x;
    }
}

TEST(view, a_page_is_centred_even_when_play_fills_the_window) {
    records all;
    all.init_common({2560, 1080});
    // The 960x540 view at double size is 1920 wide, which leaves (2560 - 1920) / 2 = 320 on either
    // side.
    EXPECT_EQ(image_area(all), (rt::rect{320, 0, 2240, 1080}));
    all.window.win_widescreen = true;
    EXPECT_EQ(image_area(all), (rt::rect{0, 0, 2560, 1080}));
    all.common.game_paused = true;
    // A page is 680 wide, so 1360 at double size, and (2560 - 1360) / 2 = 600 remains on either
    // side.
    EXPECT_EQ(image_area(all), (rt::rect{600, 0, 1960, 1080}));
}

TEST(hud, a_trail_follows_a_loss_and_never_a_gain) {
    double trail = 0.5;
    EXPECT_EQ(advance_trail(trail, 1, 0.005), 0);
    EXPECT_EQ(advance_trail(trail, 0.75, 0.005), 1);
    // Starts at one because the expectation above already took the first step after the loss. The
    // gap of 0.25 closes at 0.005 a frame, hence 50.
    int frames = 1;
    while (advance_trail(trail, 0.75, 0.005) > 0) ++frames;
    EXPECT_EQ(frames, 50);
}

/// Ten letters to a row.
dialog_page page_of(std::string_view text) {
    return {text, [](std::string_view row) {
                return dialog_page::row_width / 10 * static_cast<double>(row.size());
            }};
}

TEST(dialog_page, breaks_after_spaces_and_loses_nothing) {
    // The space that ends a row counts towards its width: "abcd efgh " fills ten exactly, while
    // "abcd efghi " would need eleven, so "efghi" moves down. A word too long for a row is kept
    // whole on the next one, even if that leaves the first row empty. What does not fit in four
    // rows becomes the remainder.
    const struct {
        std::string_view text;
        std::array<std::string_view, 5> rows_and_remainder;
    } cases[] = {{"abcd efgh ijklmn", {"abcd efgh ", "ijklmn"}},
                 {"abcd efghi j", {"abcd ", "efghi j"}},
                 {"unbreakableword then", {"", "unbreakableword ", "then"}},
                 {"first1 second third3 fourth fifth5  sixth",
                  {"first1 ", "second ", "third3 ", "fourth ", "fifth5  sixth"}},
                 {"", {}}};
    for (const auto& each : cases) {
        dialog_page page = page_of(each.text);
        page.reveal();
        const std::array<std::string_view, 5> found{page.typed(0), page.typed(1), page.typed(2),
                                                    page.typed(3), page.remainder()};
        EXPECT_EQ(found, each.rows_and_remainder);
    }
}

TEST(dialog_page, types_one_row_after_the_other) {
    dialog_page page = page_of("abcd efgh ij");
    for (int frame = 0; frame < 18; ++frame) page.type();
    EXPECT_EQ(page.typed(0), "abcd efgh");
    page.type();
    EXPECT_EQ(page.typed(1), "");
    page.type();
    EXPECT_EQ(page.typed(1), "i");
    EXPECT_FALSE(page.revealed());
}

/// Lets it come to rest, and gives the height that it reached.
double play_out(portrait& face) {
    double top = 0;
    // Upwards is negative, so the smallest offset is the highest point. A face that never rises
    // returns 0.
    for (int frame = 0; frame < 31; ++frame) {
        face.move();
        top = std::min(top, face.offset().y);
    }
    return -top;
}

TEST(portrait, recoils_away_from_the_other_side_only_once_and_settles_back) {
    for (const auto& [side, away] :
         {std::pair{portrait::side::left, -60.0}, std::pair{portrait::side::right, 60.0}}) {
        portrait face(side);
        face.enter("afraid");
        EXPECT_EQ(play_out(face), 48);
        EXPECT_EQ(face.offset(), (rt::vec2{away, 0}));

        // Already drawn back by "afraid", the face neither hops nor moves further out, though its
        // picture changes.
        face.feel("terrified");
        face.react_to_change();
        EXPECT_EQ(play_out(face), 0);
        EXPECT_EQ(face.frame(), 29);

        // An unknown feeling leaves the last picture in place.
        face.feel("no such feeling");
        face.react_to_change();
        EXPECT_EQ(face.frame(), 29);

        face.feel("neutral");
        face.react_to_change();
        play_out(face);
        EXPECT_EQ(face.offset(), rt::vec2{});
    }
}

} // namespace
} // namespace nilo
