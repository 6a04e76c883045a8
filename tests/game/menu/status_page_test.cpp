/*
 * Presses buttons on the status page and checks what comes back: the hint line, the words drawn,
 * the sounds and the records. The fixture has already opened the page, so a route such as up, a
 * starts from the options row. Tests write the records directly, then tap or let a frame pass
 * before they look for words. The grid, the clock texts and the marquee are tested without a
 * running game.
 */
#include "game/progression/equipment.h"
#include "game/rules/thought_rules.h"
#include "ids/sounds.h"
#include "paused.h"

#include <set>

namespace nilo {
namespace {

using enum button;
using sounds = std::vector<rt::sound_id>;
using status_page_test = paused;

TEST(status_grid, every_cell_can_be_reached_from_every_other) {
    constexpr int cells = index_of(status_cell::options) + 1;
    for (int start = 0; start < cells; ++start) {
        std::set<status_cell> reached{static_cast<status_cell>(start)};
        // Walks a copy, as the set grows meanwhile. A round that isn't the last useful one adds at
        // least one cell, so as many rounds as there are cells reach whatever can be reached.
        for (int round = 0; round < cells; ++round)
            for (const status_cell from : std::set(reached))
                for (const button way : {up, down, left, right}) reached.insert(neighbour_of(from, way));
        EXPECT_EQ(reached.size(), cells) << "from cell " << start;
    }
}

TEST_F(status_page_test, points_move_faster_while_held_and_stop_when_none_are_left) {
    stats().player_unspent = 10;
    taps({down, a});
    const int& placed = stats().player_attribute[attribute::intelligence];
    hold(right);
    // The first point goes over at once, the next waits 16 frames, and the waits shrink by 2 until
    // they stay at 2. The ten gaps use up the ten points in 75 frames.
    for (const int gap : {1, 16, 14, 12, 10, 8, 6, 4, 2, 2})
        EXPECT_EQ(frames_until([&, before = placed] { return placed > before; }), gap);

    // Drops the clicks of the points placed. Right is still held, so a refusal repeated at the
    // last pace of 2 frames would sound about three times in six frames, not once.
    take_sounds();
    frames(6);
    EXPECT_EQ(take_sounds(), sounds{snd::ms_gui_clickwrong});
    EXPECT_EQ(placed, 10);
    EXPECT_EQ(stats().player_unspent, 0);
    release(right);
    EXPECT_EQ(heard_on(down), sounds{});
}

TEST_F(status_page_test, the_wheel_turns_through_learned_thoughts_and_switches_unconscious_ones) {
    taps({up, a});
    EXPECT_EQ(heard_on(down), sounds{snd::ms_gui_clickwrong});
    EXPECT_EQ(heard_on(right), sounds{});

    stats().player_maxspell = 1;
    data().thoughts.buff[thought::satellite] = buff_unconscious_off;
    mods_mastery(data());
    tap(down);
    EXPECT_EQ(hint(), "THOUGHT MENU - SATELLITE STAR! (PRESS [] TO EQUIP)");
    EXPECT_TRUE(shows("STAR! [+|]") && shows("- OFF -") && shows("MAX"));
    tap(left);
    EXPECT_TRUE(shows("- ON -"));
    tap(down);
    EXPECT_EQ(data().thoughts.active_cost, 60);
}

TEST_F(status_page_test, the_thought_hint_follows_a_switch_made_in_play) {
    stats().player_maxspell = 1;
    taps({up, start});
    hold(y);
    // With y held, start switches the thought in play instead of pausing, so it takes the plain
    // start after the release to open the page.
    tap(start);
    release(y);
    tap(start);
    EXPECT_EQ(hint(), "THOUGHT CAST - SATELLITE STAR! (PRESS [] TO CHANGE)");
}

TEST_F(status_page_test, the_thought_panel_shows_the_games_own_figures_and_not_what_the_spells_deal) {
    stats().player_maxspell = 10;
    data().equipment.reset_bonuses();
    data().equipment.bonus_attribute[attribute::mastery] = 1;
    data().equipment.bonus_projduration = 60;
    common().damage_bonus = 6; // What a spell deals for now, and nothing that the panel shows.
    data().thoughts.exp[thought::supernova] = 12;
    data().thoughts.buff[thought::notreal] = 137;
    tap(up);

    struct {
        thought which;
        int mastery; // With the equipment's one point.
        int resolve;
        int level;
        bool mastered;
        std::string_view words;
    } const cases[] = {
        {thought::dreamer, 5, 5, 1, false, "points at a rate of 6.5 HP/s for 3s.\t6.5"},
        {thought::supernova, 5, 5, 2, false, "10.5 dmg per hit in all directions for 8s."},
        {thought::supernova, 5, 5, 2, false, "40%\tSUPERNOVA\tSTAR! [+2]"},
        {thought::meteor, 4, 5, 1, false, "9.5 dmg meteors for 6s."},
        {thought::cosmic, 1, 0, 0, false, "cosmic energy that deals 21.7 dmg/s for 5s.\t21.7"},
        {thought::cosmic, 2, 0, 0, false, "deals 22.5 dmg/s"},
        {thought::cosmic, 5, 5, 2, false, "deals 27.7 dmg/s for 5s."},
        {thought::satellite, 3, 5, 0, false, "+For 33s, collecting\t|s makes a fragile 8.5 dmg orbital |."},
        {thought::notreal, 10, 0, 0, false, "an enemy grants 2 HP. Has a 5s cooldown.\t2"},
        {thought::notreal, 5, 5, 0, false, "37%\tYOU'RE NOT\tREAL! [+0]"},
        {thought::notreal, 5, 5, 0, false, "+For 33s, defeating\tan enemy grants 1.5 HP."},
        {thought::weakness, 5, 0, 0, false, "have an additional +12.5% critical dmg."},
        {thought::aerial, 5, 0, 0, false, "an extra 1.5 times."},
        // Worked out as the game words it: a second short of the 123 that the buff lasts.
        {thought::splitter, 1, 155, 0, false, "+For 122s, concept"},
        {thought::eclipse, 4, 0, 0, true, "may cast a 9 dmg shadow."},
        {thought::weakness, 5, 0, 0, true, "additional +12.5% critical dmg."},
    };
    for (const auto& [which, mastery, resolve, level, mastered, words] : cases) {
        // The table gives the total: a 5 is stored as 4, and the equipment adds the last point.
        stats().player_attribute[attribute::mastery] = mastery - 1;
        stats().player_attribute[attribute::resolve] = resolve;
        data().thoughts.level[which] = level;
        // No later row takes this back, so a thought's plain row has to stand before its mastered
        // one, as with weakness. On notreal it would overwrite the 137 set above.
        if (mastered) data().thoughts.buff[which] = buff_unconscious_off;
        mods_mastery(data());
        select_thought(data(), which);
        frames(1);
        EXPECT_TRUE(shows(words)) << words << " is not in " << texts();
    }
}

TEST_F(status_page_test, a_levelled_thought_that_is_costed_as_unconscious_shows_no_description) {
    tap(up);
    // Set by hand, so that level and cost disagree. The panel goes by the cost: it shows MAX and
    // its fallback words.
    data().thoughts.active_cost = unconscious_cost;
    frames(1);
    EXPECT_TRUE(shows("MAX\tTHOUGHT\tCAST [+0]\tCOST:\t--1 MP\tEXP:\tTHOUGHT TYPE MISSING:\t"
                      "+Description Missing\tExtention Missing\t"))
        << texts();
    EXPECT_FALSE(shows("SOOTHING THOUGHT:"));
}

TEST_F(status_page_test, confirm_on_an_owned_concept_makes_it_the_active_one) {
    store_item(data(), item_kind::earth, {});
    data().concepts.activate(concept_kind::emptiness);
    data().concepts.level[concept_kind::earth] = 2;
    rebuild_equipment(data(), world().room().id());
    common().charge_counter = 3;
    taps({left, a});
    EXPECT_EQ(common().charge_counter, 0);
    EXPECT_FALSE(shows("EARTH VAULT"));

    // Puts the old concept back in play without saving, so that earth can come back from the file
    // alone: the confirm must have written it.
    data().concepts.activate(concept_kind::emptiness);
    game().saves.load_player();
    EXPECT_EQ(data().concepts.active_index, concept_kind::earth);
    EXPECT_EQ(data().concepts.active_level, 2);
    tap(a);
    EXPECT_TRUE(shows("EARTH VAULT")) << "the active concept's slot opens its vault";
}

TEST_F(status_page_test, a_press_of_a_acts_once_and_not_again_until_its_handler_lets_go) {
    tap(up);
    const auto in_thought_menu = [this] { return shell().menu().hint().name == "THOUGHT MENU"; };
    // A press takes a frame itself: 1 + 9 puts the second press at frame 10, and 1 + 5 more puts
    // the third at 16.
    press(a);
    EXPECT_TRUE(in_thought_menu());
    frames(9);
    press(a); // Ten frames after the first: lost.
    EXPECT_TRUE(in_thought_menu());
    frames(5);
    press(a); // Sixteen frames after the first.
    EXPECT_FALSE(in_thought_menu());

    frames(15);
    // By now a press counts again. If the hold acted anew every 16 frames, it would act four times
    // in these 60 and end outside the menu, where it began.
    hold(a);
    frames(60);
    release(a);
    EXPECT_TRUE(in_thought_menu()) << "a hold acts once";
}

TEST_F(status_page_test, leaving_the_thought_menu_by_back_saves_the_current_thought) {
    stats().player_maxspell = 3;
    taps({up, a});
    stats().player_currentspell = thought::supernova; // As no step of the wheel saved it.
    tap(b);
    stats().player_currentspell = thought::dreamer;
    game().saves.load_player();
    EXPECT_EQ(stats().player_currentspell, thought::supernova);
}

TEST_F(status_page_test, the_quit_menu_leaves_the_page_under_it_as_it_was) {
    taps({up, a, select});
    // The wheel underneath would answer down with a sound, even with nothing learned, so silence
    // shows that the press stops at the quit menu.
    EXPECT_EQ(heard_on(down), sounds{});
    tap(left);
    EXPECT_EQ(hint(), "REBOOT - RESTARTS THE PROGRAM (PRESS [] TO REBOOT)");
    taps({left, right});
    EXPECT_EQ(hint(), "REBOOT - RESTARTS THE PROGRAM (PRESS [] TO QUIT)");
    taps({b, start, start});
    EXPECT_EQ(hint(), "THOUGHT MENU - I AM THE DREAMER! (PRESS [] TO EQUIP)");
}

// Ten minutes make a day, and the largest unit that fits is rounded down: 290 minutes are 29 days,
// so 4 weeks, and 300 are a month of 30 days. 3640 are 364 days, 12 months but not yet a year.
TEST(menu_header, tells_the_time) {
    const std::pair<int, std::string_view> by_minutes[] = {
        {0, "0 DAYS"}, {10, "1 DAY"}, {69, "6 DAYS"},   {70, "1 WK"},   {139, "1 WK"},  {290, "4 WKS"},
        {300, "1 MO"}, {599, "1 MO"}, {3640, "12 MOS"}, {3650, "1 YR"}, {7300, "2 YRS"}};
    for (const auto& [minutes, text] : by_minutes) EXPECT_EQ(dream_time_text(minutes), text);

    EXPECT_EQ(clock_text({0, 5}), "12:05 AM");
    EXPECT_EQ(clock_text({12, 30}), "12:30 PM");
    EXPECT_EQ(clock_text({23, 59}), "11:59 PM");
}

// The name turns on a ring of six places, three letters and three spaces. 45 frames turn it by one
// place and 20 more by another two, so the first step waits longer than the next ones.
TEST(marquee, turns_a_name_round_and_comes_back) {
    marquee name;
    for (int frame = 0; frame < 45; ++frame) name.scroll("ABC");
    EXPECT_EQ(name.shown("ABC"), "BC   A");
    for (int frame = 0; frame < 20; ++frame) name.scroll("ABC");
    EXPECT_EQ(name.shown("ABC"), "   ABC");
}

} // namespace
} // namespace nilo
