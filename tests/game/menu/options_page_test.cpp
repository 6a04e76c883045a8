/*
 * Checks the options page, from the plain functions that scroll rows and step values up to the
 * page itself as it is worked with buttons, keys and taps. The row window and the option values
 * are tested on records of their own, without a game. The other tests start in a paused game with
 * the page already open, move by tabs and rows, and judge by the hint line, the sounds and the
 * records. Where a setting must outlast the run, the records are loaded from the save again before
 * they are compared.
 */
#include "game/input/play_input.h"
#include "game/input/touch_pad.h"
#include "ids/sounds.h"
#include "paused.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

using enum button;
using sounds = std::vector<rt::sound_id>;

class options_page_test : public paused {
public:
    // One tap of A in the pause menu opens the page, with the cursor in the header on the gameplay
    // tab.
    options_page_test() { tap(a); }

    /// The settings as the next run will find them.
    const records& stored() {
        // Loading replaces the settings in memory, so a change that was never saved is lost here
        // and fails the comparison.
        game().saves.load_settings();
        return data();
    }
};

/// Steps a value as far as it goes, and counts the steps.
int step_to_limit(records& all, option_value which, button way) {
    int steps = 0;
    // Ends only when can_step refuses, so a value that could be stepped for ever would hang the
    // test.
    for (; can_step(all, which, way); ++steps) step_value(all, which, way);
    return steps;
}

records on_display(rt::vec2 size) {
    records all;
    all.init_common(size);
    // Starts from the largest scale that fits the display, so a further step up has to be refused.
    all.window.win_scale = fitted_pad_scale(all.common);
    return all;
}

TEST(row_window, scrolls_only_at_its_edges_and_wraps_through_the_header) {
    struct move {
        int step;
        std::optional<int> row;
        int first_shown;
    };
    row_window cursor;
    // The moves build on one another over five rows, three of them in view. Going down, row 3 is
    // the first to scroll; going up, rows 2 and 1 are still in view and row 0 scrolls. Up from the
    // header lands on row 4 with the window starting at 2.
    for (const move each : {move{1, 0, 0},
                            {1, 1, 0},
                            {1, 2, 0},
                            {1, 3, 1},
                            {-1, 2, 1},
                            {-1, 1, 1},
                            {-1, 0, 0},
                            {-1, {}, 0},
                            {-1, 4, 2},
                            {1, {}, 0}}) {
        cursor.move(each.step, 5);
        EXPECT_EQ(cursor.row(), each.row);
        EXPECT_EQ(cursor.first_shown(), each.first_shown);
    }
}

TEST(row_window, every_tab_is_walked_through_from_its_header_both_ways) {
    // Where the window starts at each row, going down from the header and then up from it. The two ways
    // pass the middle rows at different places in the window.
    struct walk {
        options_tab tab;
        std::vector<int> down, up;
    };
    const walk walks[] = {
        {options_tab::gameplay, {0, 0, 0, 1, 2, 3, 4, 5, 6}, {6, 6, 6, 5, 4, 3, 2, 1, 0}},
        {options_tab::window, {0, 0, 0, 1, 2, 3, 4, 5, 6, 7}, {7, 7, 7, 6, 5, 4, 3, 2, 1, 0}},
        {options_tab::controls, {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, {8, 8, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {options_tab::volume, {0, 0, 0, 1, 2}, {2, 2, 2, 1, 0}},
    };
    for (const walk& each : walks) {
        // A row added to or taken from a tab stops the test here, before the tables are read by
        // index.
        const int rows = static_cast<int>(row_of(each.tab).rows.size());
        ASSERT_EQ(rows, static_cast<int>(each.down.size())) << name_of(each.tab);
        for (const int step : {1, -1}) {
            const std::vector<int>& starts = step > 0 ? each.down : each.up;
            row_window cursor;
            for (int press = 0; press < rows; ++press) {
                cursor.move(step, rows);
                EXPECT_EQ(cursor.row(), step > 0 ? press : rows - 1 - press) << name_of(each.tab);
                EXPECT_EQ(cursor.first_shown(), starts[static_cast<std::size_t>(press)])
                    << name_of(each.tab) << " press " << press;
            }
            // One press more than there are rows leads back to the header.
            cursor.move(step, rows);
            EXPECT_EQ(cursor.row(), std::nullopt) << name_of(each.tab);
        }
    }
}

TEST(option_values, the_touch_pad_stays_inside_the_window) {
    for (const rt::vec2 display : {rt::vec2{1280, 720}, {1080, 2340}, {1360, 1080}, {1280, 1024}})
        EXPECT_FALSE(can_step(on_display(display), option_value::pad_scale, right));
    EXPECT_EQ(value_text(on_display({1280, 1024}), option_value::pad_scale), "3.0x")
        << "a display no wider than 34:27";

    records all = on_display({1280, 720});
    // At this scale the margins stop where the pad would touch the edge of the window.
    EXPECT_EQ(step_to_limit(all, option_value::pad_top, right), 50);
    EXPECT_EQ(step_to_limit(all, option_value::pad_left, right), 85);
    EXPECT_EQ(step_to_limit(all, option_value::pad_bottom, right), 17);
    EXPECT_DOUBLE_EQ(all.common.start_y1, 500 + 40 * all.common.game_scale);

    // A smaller pad gives the margins more room, which they use up. The one step back up then
    // draws them in to 490 and 160 instead of pushing the pad out.
    step_value(all, option_value::pad_scale, left);
    step_to_limit(all, option_value::pad_top, right);
    step_to_limit(all, option_value::pad_bottom, right);
    EXPECT_EQ(step_to_limit(all, option_value::pad_scale, right), 1);
    EXPECT_EQ(all.window.win_top, 490);
    EXPECT_EQ(all.window.win_bottom, 160);

    step_to_limit(all, option_value::pad_scale, left);
    EXPECT_EQ(value_text(all, option_value::pad_scale), "1.0x");
}

TEST(option_values, the_scale_comes_down_to_one_and_no_further_on_any_display) {
    // From a large fitted scale, forty-odd steps of a tenth add up to more than rounding can hide.
    for (const rt::vec2 display : {rt::vec2{1280, 720}, {2560, 1440}, {3840, 2160}, {2160, 3840}}) {
        records all = on_display(display);
        const int tenths = rt::round_to_int(10 * all.window.win_scale);
        // One step is a tenth, so a scale of 2.9 would take 19 steps down to 1.0 and as many back
        // up.
        EXPECT_EQ(step_to_limit(all, option_value::pad_scale, left), tenths - 10) << display.x;
        EXPECT_EQ(value_text(all, option_value::pad_scale), "1.0x") << display.x;
        EXPECT_EQ(step_to_limit(all, option_value::pad_scale, right), tenths - 10) << display.x;
    }
}

TEST(option_values, fractions_end_exactly_on_their_bounds) {
    records all;
    EXPECT_EQ(step_to_limit(all, option_value::pad_alpha, right), 7);
    // Compared exactly: a sum of tenths that ends just below 1 would fail.
    EXPECT_EQ(all.window.win_alpha, 1);
    EXPECT_EQ(step_to_limit(all, option_value::music, right), 10);

    // Six steps leave a remainder, which has to read as silence.
    for (int step = 0; step < 6; ++step) step_value(all, option_value::effects, left);
    EXPECT_EQ(percent_of(all, option_value::effects), 0);
    // The remainder still allows one more step, and that step must leave exactly 0.
    EXPECT_EQ(step_to_limit(all, option_value::effects, left), 1);
    EXPECT_EQ(all.volume.vol_se, 0);
}

TEST_F(options_page_test, margins_that_a_larger_scale_pulls_in_are_saved) {
    data().window.win_scale = 2;
    data().window.win_bottom = 460;
    // The taps lead to the scaling row of the window tab, open it and step it up once. The larger
    // pad then pulls the bottom margin in from 460 to 430.
    taps({right, down, down, down, down, a, right});
    EXPECT_EQ(hint(), "SCALE MODIFIER: 2.1x - ADJUST SIZE (PRESS [] TO ACCEPT)");
    EXPECT_EQ(stored().window.win_bottom, 430);
    // While a value is being adjusted, down neither moves the cursor nor makes a sound.
    EXPECT_EQ(heard_on(down), sounds{});
    tap(b);
    EXPECT_EQ(hint(), "BUTTON SCALING: 2.1x - ADJUST SIZE (PRESS [] TO ACCESS)");
}

TEST_F(options_page_test, back_climbs_to_the_header_and_the_tab_is_remembered) {
    tap(down);
    EXPECT_EQ(heard_on(b), sounds{snd::ms_gui_navigate});
    // The page opens on the first tab, so left goes round to the last one, the volume tab.
    taps({left, down});
    EXPECT_EQ(hint(), "DEFAULT - RESETS ALL AUDIO LEVELS (PRESS [] TO RESET)");
    EXPECT_EQ(heard_on(y), sounds{});
    EXPECT_EQ(heard_on(b), sounds{snd::ms_gui_clickoff});
    taps({a, a});
    // The volume tab is not the one that a new page starts on, so its name here proves that it was
    // remembered.
    EXPECT_EQ(hint(), "VOLUME TAB - ADJUST AUDIO LEVELS (PRESS [] TO ACCESS)");
    EXPECT_EQ(shell().menu().hint().key, action::crouchdown);
}

TEST_F(options_page_test, each_reset_keeps_what_is_not_on_its_tab) {
    records& all = data();
    all.gameplay.game_showenemyhpbars = false;
    all.gameplay.game_victoryachieved = true;
    all.window.win_left = 50;
    all.controls.con_kb[action::thoughtcast] = 'Q';
    all.volume = {.vol_ms = 0, .vol_ma = 0.9};
    // Record and canvas are switched together, so that the reset has to bring back both.
    world().canvas().set_filtering(all.window.win_interpolation = true);
    // On each tab, down reaches the reset row, A triggers it and right moves on to the next tab.
    for (int tab = 0; tab < count_of<options_tab>; ++tab) taps({down, a, right});

    EXPECT_FALSE(world().canvas().filtering());
    EXPECT_EQ(stored().gameplay, (gameplay_record{.game_victoryachieved = true, .game_installclean = false}));
    // In doubles 0.1 * 29 is not quite the same number as 2.9, so the product has to stay as it
    // is.
    EXPECT_EQ(stored().window, (window_record{.win_widescreen = true, .win_scale = 0.1 * 29}));
    EXPECT_EQ(stored().controls, controls_record{});
    EXPECT_EQ(stored().volume, volume_record{.vol_ma = 0.9});
}

TEST_F(options_page_test, a_direction_that_was_just_bound_waits_before_it_moves_the_cursor) {
    taps({right, right, down, down, down, down, a});
    data().controls.con_kb[action::moveright] = 'L';
    hold(right);
    // The hint holds for 16 frames although right is down; the 17th takes the held direction as a
    // move to the next tab.
    frames(16);
    EXPECT_EQ(hint(), "MOVE RIGHT - SET WITH [], THEN PRESS AN UNUSED KEY");
    frames(1);
    EXPECT_EQ(shell().menu().hint().name, "VOLUME TAB");
}

TEST_F(options_page_test, a_key_wait_ends_only_on_a_free_key_or_the_actions_own) {
    taps({right, right, down, down, down, a});
    const auto strike = [this](int key) {
        // Sounds from before the stroke are thrown away, so that the return holds only its own.
        take_sounds();
        devices.keyboard.set(key, true);
        frames();
        devices.keyboard.set(key, false);
        frames();
        return take_sounds();
    };
    const struct {
        int key;
        sounds heard;
        // D belongs to another action and is refused aloud, shift cannot be bound and passes in
        // silence, and A is the action's own key. A has to come last, because it ends the wait.
        bool still_waiting;
    } strokes[]{{'D', {snd::ms_gui_clickwrong}, true},
                {rt::key::shift, {}, true},
                {'A', {snd::ms_gui_clickoff}, false}};
    for (const auto& [key, heard, still_waiting] : strokes) {
        EXPECT_EQ(strike(key), heard) << key;
        EXPECT_EQ(shell().input().menu_select, still_waiting) << key;
        EXPECT_EQ(hint(), "MOVE LEFT - SET WITH [], THEN PRESS AN UNUSED KEY") << key;
    }

    // The wait is over by now, so it takes another tap of A to begin the next one.
    frames(15);
    tap(a);
    EXPECT_EQ(strike('J'), sounds{snd::ms_gui_clickoff});
    EXPECT_FALSE(shell().input().menu_select);
    EXPECT_EQ(stored().controls.con_kb[action::moveleft], 'J');
}

TEST_F(options_page_test, a_tap_ends_a_key_wait_and_binds_nothing) {
    taps({right, right, up, a, b});
    // The tap of B has not ended the wait. Without one under way, the check after the click would
    // pass for nothing.
    ASSERT_TRUE(shell().input().menu_select);
    data().controls.con_method = control_method::touch;
    // Copied after the change of method, so that the comparison covers the click alone.
    const controls_record before = data().controls;
    click({960, 540});
    EXPECT_FALSE(shell().input().menu_select);
    EXPECT_EQ(data().controls, before);
}

} // namespace
} // namespace nilo
