/*
 * Checks the star exchange, the level adjuster and the somnivex, first the arithmetic of an offer
 * on its own and then the machines as a player meets them. A machine is spawned where the player
 * stands, up is held until it opens, and buttons then go to its panel frame by frame. Results are
 * read back from the shared stats, records and common state, from the texts on screen and from the
 * sounds heard. Many steps rest on exact frame counts, so a changed hold, rise or closing shows up
 * as a different number. The last test reads the draw list to compare where letters stand.
 */
#include "game/core/named_fields.h"
#include "game/hub/dream_entries.h"
#include "game/hub/star_offer.h"
#include "game/presentation/music_box.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/drawing/draw_list.h"
#include "support/playing.h"

#include <fmt/core.h>

#include <numeric>
#include <span>
#include <vector>

namespace nilo {
namespace {

TEST(star_offer, digits_turn_without_carry_and_wrap_at_the_limit) {
    struct edit {
        // A digit turns alone: raising the 9 of 19 gives 10, not 20. A turn that would pass the
        // limit stops on it, as 1000 raised by a thousand stops at 1234. Where that would leave an
        // offer standing at the limit, it goes to 0 instead.
        int (*turn)(int, int, int);
        int offer, place, limit, result;
    };
    for (const edit& each : std::to_array<edit>({{raise_digit, 0, 3, 1234, 1000},
                                                 {raise_digit, 1000, 3, 1234, 1234},
                                                 {raise_digit, 1234, 3, 1234, 0},
                                                 {raise_digit, 19, 0, 1234, 10},
                                                 {lower_digit, 0, 0, 1234, 1234},
                                                 {lower_digit, 1234, 0, 1234, 1233},
                                                 {lower_digit, 1204, 1, 1234, 1234},
                                                 {lower_digit, 1204, 1, 1204, 0}}))
        EXPECT_EQ(each.turn(each.offer, each.place, each.limit), each.result) << each.offer;
    // A fraction of a star cannot be offered, and the cap of nine digits keeps the limit within an
    // int.
    EXPECT_EQ(offer_limit(1234.6), 1234);
    EXPECT_EQ(offer_limit(5e12), 999'999'999);
}

TEST(star_offer, each_point_costs_more_and_the_change_is_kept) {
    // From 1234 stars the first point takes 500 and the second 600, which leaves 134 towards a
    // third at 700. The last case hands that change back in: 566 and 134 make exactly 700, so one
    // point is bought and nothing is left over.
    EXPECT_EQ(forecast_trade(1234, 500, 0), (trade_forecast{2, 700, 134}));
    EXPECT_EQ(forecast_trade(300, 500, 0), (trade_forecast{0, 500, 300}));
    EXPECT_EQ(forecast_trade(566, 700, 134), (trade_forecast{1, 800, 0}));
}

// A test that needs something to happen during the rise uses begin_opening and lets go of up
// itself; open goes on until the panel takes buttons.
class machines : public playing {
public:
    /// Runs until the hold has opened the machine, and the panel starts to rise. Up stays held.
    void begin_opening(std::string_view name) {
        enter_empty_room();
        // On the player's own position the machine is in reach without a walk.
        spawn(name, player().position());
        frames(2);
        hold(button::up);
        frames_until([this] { return common().cutscene_active; }, 60);
    }
    void open(std::string_view name) {
        begin_opening(name);
        // Up has to go before the rise ends, or the somnivex would take it as a press and switch
        // its list. The 20 frames that follow cover the whole rise.
        release(button::up);
        frames(20);
    }
    // Counts the frames until the player is free again. A result below 60 shows that it happened
    // before the limit.
    int frames_until_released() {
        return frames_until([this] { return !common().player_paused; }, 60);
    }
};

// Start pressed in the frame that the hold is completed pauses the game first. The pause must close again,
// and the machine opens only once the room is played again.
TEST_F(machines, a_pause_in_the_frame_of_the_hold_opens_the_machine_only_after_it) {
    int paused_first = 0;
    // The frame in which the hold completes is not assumed: start is tried after each length from
    // 30 to 50 frames, and lengths where the two do not meet are skipped.
    for (int held = 30; held <= 50; ++held) {
        enter_empty_room();
        spawn("ao_bed_starexchange", player().position());
        frames(2);
        hold(button::up);
        frames(held);
        press(button::start);
        release(button::up);
        // No pause came of start here, so this length says nothing about the order of the two.
        if (!common().game_paused) continue;
        EXPECT_FALSE(common().cutscene_active) << held;
        frames(20);
        tap(button::start);
        ASSERT_TRUE(in(empty_room)) << held;
        frames(30);
        // The pause did come, but the hold had not been completed, so no machine is due.
        if (!common().cutscene_active) continue;
        ++paused_first;
        tap(button::b);
        EXPECT_LT(frames_until_released(), 60) << held;
    }
    // Without this the test would pass even if the loop had skipped all of its lengths.
    EXPECT_GT(paused_first, 0);
}

// A press while the panel rises is lost. Once it is up, start toggles the legend and lets a press of A in the
// same frame act as well; it never pauses the game.
TEST_F(machines, the_panel_ignores_presses_while_it_rises_and_start_goes_with_any_other) {
    begin_opening("ao_bed_starexchange");
    release(button::up);
    // The result is dropped: the call is there to clear what was heard so far, so that the next
    // count starts from here.
    times_heard(snd::ms_gui_clickoff);
    // The last frame of the rise.
    frames(18);
    press(button::a);
    frames(20);
    EXPECT_EQ(times_heard(snd::ms_gui_clickoff), 0);
    EXPECT_TRUE(shows("- Navigate"));

    // Start goes down without a frame of its own, so that the press of A falls into the same
    // frame.
    hold(button::start);
    press(button::a);
    release(button::start);
    frames(2);
    EXPECT_FALSE(common().game_paused);
    EXPECT_FALSE(shows("- Navigate"));
    EXPECT_EQ(times_heard(snd::ms_gui_clickoff), 1);
}

TEST_F(machines, the_hold_that_opens_the_somnivex_switches_its_list_as_soon_as_the_panel_is_up) {
    begin_opening("ao_bed_somnivex");
    // Up is still down from the opening and counts as a press in the first frame that the panel
    // listens, so the 20 is also the length of the rise.
    EXPECT_EQ(frames_until([this] { return shell().selection.dream_arcade; }, 40), 20);
    release(button::up);
}

TEST_F(machines, a_nightmare_adjuster_stays_shut_until_the_last_dream_is_beaten) {
    stats().difficulty_nightmare = true;
    // The refused case comes first and leaves no panel behind for the next one. The picture tells
    // the two apart as well: index 1 while shut, 0 once the machine may open.
    for (const int beaten : {0, 1}) {
        data().progress.beat_stage[story_zone::all] = beaten;
        enter_empty_room();
        const rt::instance& adjuster = spawn("ao_bed_leveladjuster", player().position());
        frames(2);
        hold(button::up);
        // Far longer than the hold needs, so a machine that is still closed has refused and is not
        // just late.
        frames(80);
        release(button::up);
        EXPECT_EQ(common().cutscene_active, beaten > 0) << beaten;
        EXPECT_EQ(adjuster.image_index, beaten > 0 ? 0 : 1) << beaten;
        if (beaten > 0) {
            frames(20);
            tap(button::b);
            frames_until([this] { return !common().player_paused; }, 60);
        }
    }
}

TEST_F(machines, records_are_written_in_each_entrys_own_form) {
    progress_record& progress = data().progress;
    // 247 seconds are 4 minutes and 7 seconds. The stored time stays hidden behind blanks until
    // the stage counts as beaten.
    progress.record_time[story_zone::air] = 247;
    EXPECT_EQ(story_entry(data(), 1).record_text, "Best: _'__");
    progress.beat_stage[story_zone::air] = 1;
    EXPECT_EQ(story_entry(data(), 1).record_text, "Best: 4'07");
    EXPECT_EQ(bonus_entry(data(), bonus_game::rac).record_text, "Best: 54.0 s");

    // The race is recorded in tenths, so 307 reads as 30.7 s. Its record shows without the game
    // being beaten, and it starts out with a time to beat instead of blanks.
    progress.record_ractime = 307;
    EXPECT_EQ(bonus_entry(data(), bonus_game::rac).record_text, "Best: 30.7 s");
    progress.record_score[bonus_game::qvt] = 12;
    EXPECT_EQ(bonus_entry(data(), bonus_game::qvt).record_text, "Best: 12 Correct");
    // The colosseum shows its better wave, the boss wave when both are level.
    struct waves {
        int boss, enemy;
        std::string_view shown;
    };
    for (const waves& each : std::to_array<waves>(
             {{0, 0, "Best: Boss Wave 0"}, {4, 4, "Best: Boss Wave 4"}, {2, 3, "Best: Enemy Wave 3"}})) {
        progress.record_conboss = each.boss;
        progress.record_conenemy = each.enemy;
        EXPECT_EQ(bonus_entry(data(), bonus_game::con).record_text, each.shown);
    }
    // With no game chosen the entry falls back to the blanks of an unset time.
    EXPECT_EQ(bonus_entry(data(), std::nullopt).record_text, "Best: _'__");
}

// A file may hold any record that its loader takes. Each shows as it is, or is refused and shows its default.
TEST_F(machines, every_record_that_loads_shows_as_it_is) {
    // Having no captures, these lambdas turn into the plain function pointers that the table of
    // cases holds.
    const auto story = [](const records& all) { return story_entry(all, 1).record_text; };
    const auto race = [](const records& all) { return bonus_entry(all, bonus_game::rac).record_text; };
    const auto quiz = [](const records& all) { return bonus_entry(all, bonus_game::qvt).record_text; };
    const auto waves = [](const records& all) { return bonus_entry(all, bonus_game::con).record_text; };
    const struct {
        const char* field;
        std::string (*shown)(const records&);
        std::string (*exact)(long long);
    } cases[] = {
        {"record_airtime", story,
         [](long long seconds) { return fmt::format("Best: {}'{:02}", seconds / 60, seconds % 60); }},
        {"record_ractime", race,
         [](long long tenths) { return fmt::format("Best: {}.{} s", tenths / 10, tenths % 10); }},
        {"record_qvtscore", quiz, [](long long score) { return fmt::format("Best: {} Correct", score); }},
        {"record_conboss", waves, [](long long wave) { return fmt::format("Best: Boss Wave {}", wave); }},
    };
    for (const auto& [field, shown, exact] : cases) {
        // The two largest values are beyond a 32-bit int, yet a double holds all five exactly. The
        // expected text is built with long long arithmetic: 1234 seconds give 20'34, and 1234
        // tenths give 123.4 s.
        for (const double stored : {1234.0, 99999.0, 1e8, 1e10, 999999999999.0}) {
            records all = data();
            // The time would show as blanks for an unbeaten stage, whatever its value.
            all.progress.beat_stage[story_zone::air] = 1;
            // This is what has to show if the new value is refused. An unknown field has no value
            // to take here, so a misspelt name cannot pass for a refusal.
            const double before = std::get<double>(get_field(all, "progress_struct", field).value());
            const bool taken = set_field(all, "progress_struct", field, stored);
            EXPECT_EQ(shown(all), exact(static_cast<long long>(taken ? stored : before)))
                << field << " " << stored;
        }
    }
}

TEST_F(machines, the_exchange_pays_only_on_confirm) {
    stats().player_stars = 1234.5;
    open("ao_bed_starexchange");
    // These taps settle the offer but leave the stars untouched; the press after them is the one
    // that pays.
    for (const button each : {button::down, button::a, button::down}) tap(each);
    EXPECT_EQ(stats().player_stars, 1234.5);
    press(button::a);
    // Two points cost 500 and 600 out of 1234. The remaining 134 count towards the next point at
    // 700, which therefore needs 566 more.
    EXPECT_TRUE(shows("566"));
    EXPECT_EQ(frames_until_released(), 34);
    // Offers are whole stars, so the half star stays with the player.
    EXPECT_EQ(stats().player_stars, 0.5);
    const auto& attributes = stats().player_attribute;
    // The sum starts from the unspent points, so it comes to 2 whether the trade leaves them
    // unspent or puts them into attributes.
    EXPECT_EQ(std::accumulate(attributes.begin(), attributes.end(), stats().player_unspent), 2);
}

TEST_F(machines, the_adjuster_speeds_up_while_held_and_a_cancel_takes_it_back) {
    stats().difficulty_unlocked = 5;
    open("ao_bed_leveladjuster");
    hold(button::right);
    // The first step comes at once, the second after 15 frames, and from there each wait is a
    // frame shorter, so the steps fall on frames 1, 16, 30, 43 and 55. Five steps bring the level
    // from 0 to the unlocked 5.
    for (const int gap : {1, 15, 14, 13, 12}) {
        const int before = stats().difficulty_tracked;
        EXPECT_EQ(frames_until([&] { return stats().difficulty_tracked > before; }, 30), gap);
    }
    frames(40);
    EXPECT_TRUE(shows("HP MAX DMG: 45%") && shows("STAR VALUE: 2.0") && shows("XP RATE: 200%"));
    press(button::select);
    frames_until_released();
    EXPECT_EQ(stats().difficulty_tracked, 0);
    EXPECT_FALSE(common().game_paused);
}

// The window loses the focus with a direction held, and the key goes up while it is away; and a press in the
// frame that the focus goes is taken once, not in every frame that the window is away.
TEST_F(machines, a_panel_takes_no_buttons_while_the_window_has_no_focus) {
    stats().difficulty_unlocked = 5;
    open("ao_bed_leveladjuster");
    hold(button::right);
    // One frame is enough for the first step, which is the 1 expected further down.
    frames();
    devices.focused = false;
    release(button::right);
    frames(100);
    devices.focused = true;
    // A held direction steps again after 15 frames, so 20 are enough to betray a hold that
    // outlived the release.
    frames(20);
    EXPECT_EQ(stats().difficulty_tracked, 1);
    press(button::select);
    frames_until_released();

    open("ao_bed_starexchange");
    times_heard(snd::ms_gui_clickoff);
    hold(button::a);
    // This frame takes the press; the 40 frames without focus must add nothing to it, although A
    // stays down.
    frames();
    devices.focused = false;
    frames(40);
    devices.focused = true;
    release(button::a);
    frames();
    EXPECT_EQ(times_heard(snd::ms_gui_clickoff), 1);
}

TEST_F(machines, the_somnivex_refuses_what_is_locked_and_sends_the_dreamer_to_the_highway) {
    open("ao_bed_somnivex");
    tap(button::down);
    // With no game beaten the bonus list has nothing to start, so this is the first refusal.
    tap(button::a);
    EXPECT_TRUE(shows("Minigame ?:"));
    // Up leads back to the story, and left from the entry that the panel opens on comes round to a
    // locked stage, which is the second refusal.
    for (const button each : {button::up, button::left, button::a}) tap(each);
    EXPECT_TRUE(shows("Stage 4:"));
    EXPECT_EQ(times_heard(snd::ms_gui_clickwrong), 2);

    for (const button each : {button::right, button::right}) tap(each);
    // The music follows the chosen entry, so it proves that the two steps to the right ended on
    // the air stage before A is pressed.
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_air_level);
    press(button::a);
    frames_until([this] { return in(rm::bed_c_00_02); }, 200);
}

TEST_F(machines, the_bonus_list_holds_only_beaten_games) {
    data().progress.beat_game[bonus_game::con] = data().progress.beat_game[bonus_game::qvt] = 1;
    open("ao_bed_somnivex");
    // Up switches to the other list just as down does.
    for (const button each : {button::up, button::right}) tap(each);
    EXPECT_EQ(shell().dwad.dwad_game, bonus_game::qvt);
    // There and back between the two beaten games, while the unbeaten race is passed over.
    for (const button each : {button::right, button::left}) tap(each);
    // Direction and level are set here so that the checks of the way back compare with values
    // chosen by the test.
    player().face(-1);
    common().enemy_level = 9;
    press(button::a);
    frames(34);
    EXPECT_EQ(shell().dwad.dwad_game, bonus_game::qvt);
    EXPECT_TRUE(shell().dwad.endless_mode && common().transition_active);
    // The way back leads to the machine, at the level the run was started at.
    EXPECT_EQ(shell().dwad.dwad_pc_position, player().position());
    EXPECT_EQ(shell().dwad.dwad_pc_dir, -1);
    EXPECT_EQ(shell().dwad.dwad_pc_room, empty_room);
    EXPECT_EQ(common().dwad_level, 9);
}

TEST_F(machines, with_one_game_beaten_the_bonus_list_refuses_to_turn_once_a_hold) {
    data().progress.beat_game[bonus_game::rac] = 1;
    open("ao_bed_somnivex");
    tap(button::down);
    EXPECT_TRUE(shows("Race"));
    times_heard(snd::ms_gui_clickwrong);
    hold(button::left);
    frames(50);
    release(button::left);
    // A late repeat of the held direction would still fall into these frames and be counted.
    frames(16);
    EXPECT_EQ(times_heard(snd::ms_gui_clickwrong), 1);
    for (const button each : {button::left, button::right}) tap(each);
    EXPECT_EQ(times_heard(snd::ms_gui_clickwrong), 2);
    EXPECT_EQ(shell().dwad.dwad_game, bonus_game::rac);
}

/// The letters drawn on the shared surface inside the level-select panel's text box, tall or short.
struct panel_letters {
    std::vector<rt::rect> tall, short_ones;
};

// Goes through passes, batches and quads and measures the box around each quad. Letters are told
// from other pictures by place and size alone.
panel_letters letters_in_text_box(const rt::draw_list& drawn) {
    constexpr rt::rect text_box{440, 100, 750, 330};
    // What is wider than 40 is not taken for a single letter, and a height above 22 counts as a
    // title word. Other font sizes would need other numbers here.
    constexpr double tallest_small_letter = 22, widest_letter = 40;
    panel_letters found;
    for (const rt::pass& pass : drawn.passes) {
        if (pass.target != rt::layer::shared_surface) continue;
        for (const rt::batch& batch : std::span(drawn.batches).subspan(pass.first_batch, pass.batch_count))
            for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad) {
                // Quads are numbered through the whole vertex list and not within their batch,
                // with four corners each.
                const rt::vertex* corner = &drawn.vertices[4 * quad];
                rt::rect box{corner->x, corner->y, corner->x, corner->y};
                // Taking the least and greatest coordinates makes the order of the corners
                // irrelevant.
                for (int each = 1; each < 4; ++each)
                    box = {std::min<double>(box.left, corner[each].x),
                           std::min<double>(box.top, corner[each].y),
                           std::max<double>(box.right, corner[each].x),
                           std::max<double>(box.bottom, corner[each].y)};
                // Both opposite corners have to be inside, so a picture that reaches over the edge
                // of the text box is dropped.
                if (!text_box.contains({box.left, box.top}) || !text_box.contains({box.right, box.bottom}) ||
                    box.width() > widest_letter)
                    continue;
                (box.height() > tallest_small_letter ? found.tall : found.short_ones).push_back(box);
            }
    }
    return found;
}

TEST_F(machines, the_somnivex_title_words_keep_clear_of_the_small_lines_around_them) {
    // A letter's picture holds a rim of clear pixels around its ink, so boxes that only touch leave a gap.
    constexpr double least_gap = 0;
    const auto look = [this] {
        frames(25);
        const panel_letters letters = letters_in_text_box(world().canvas().list());
        // An empty list would let the loops below pass without comparing anything. A failed
        // assertion leaves just this lambda, so the later entries are still looked at.
        ASSERT_FALSE(letters.tall.empty());
        ASSERT_FALSE(letters.short_ones.empty());
        // Heights alone are compared. A word at 200-230 and a line at 225-245 collide even if they
        // stand far apart sideways, while a line at 230-250 passes because the least gap is 0.
        for (const rt::rect& word : letters.tall)
            for (const rt::rect& line : letters.short_ones)
                EXPECT_TRUE(line.bottom + least_gap <= word.top || word.bottom + least_gap <= line.top)
                    << texts() << ": a letter at y " << word.top << "-" << word.bottom << " and one at "
                    << line.top << "-" << line.bottom;
    };
    data().progress.beat_game[bonus_game::con] = data().progress.beat_game[bonus_game::qvt] = 1;
    open("ao_bed_somnivex");
    // Descenders over and under the words, and an apostrophe: the story's entries, then two games.
    look();
    for (const button each : {button::right, button::right, button::up, button::right}) {
        tap(each);
        look();
    }
}

} // namespace
} // namespace nilo
