/*
 * Runs the race against the clock in its own rooms: start line, rival on his course, finish line,
 * record, and the way out. The fixture enters the first room inside a bonus dream and ends the
 * greeting, since the race cannot begin before that. Tests then call start, and either let the
 * rival finish or put a finish line under the dreamer with finish_at. The rival carries the clock,
 * the ending and his place on the course, and he goes along from room to room, so several tests
 * follow him through gates and a pause.
 */
#include "game/bonus/race/race_box.h"
#include "game/bonus/race/race_lines.h"
#include "game/bonus/race/ticktock.h"
#include "game/core/room_grid.h"
#include "game/presentation/music_box.h"
#include "game/presentation/rankup_banner.h"
#include "game/shell/dialog/conversation.h"
#include "ids/paths.h"
#include "ids/sounds.h"
#include "support/playing.h"

namespace nilo {
namespace {

TEST(race_box, times_are_in_tenths) {
    // The last digit is the tenth, also below a full second: 1 gives "0.1s" and 1234 gives
    // "123.4s".
    const std::pair<int, const char*> cases[] = {{0, "0.0s"}, {1, "0.1s"}, {540, "54.0s"}, {1234, "123.4s"}};
    for (const auto& [tenths, shown] : cases) EXPECT_EQ(race_time_text(tenths), shown);
}

/// The first race room, inside a dream within a dream, with the greeting over and the dreamer at the entry.
class race : public playing {
protected:
    // What stays in place in the level has an x smaller by one room's width when seen from the
    // room to the east.
    static constexpr rt::vec2 one_room_west{-room_cell_size.x, 0};

    race() {
        common().dwad_active = true;
        shell().dwad.dwad_game = bonus_game::rac;
        shell().dwad.dwad_mission = dwad_outcome::attempted;
        // The room the dreamer returns to when an ordinary race is over.
        shell().dwad.dwad_pc_room = empty_room;
        enter();
    }

    void enter() {
        room(rm::rac_a_00_00);
        frames_until([this] { return common().dialog_active; }, 5);
        // The greeting is ended outright instead of tapped through, then given up to 100 frames to
        // close.
        shell().talk().end();
        frames_until([this] { return !common().dialog_active; }, 100);
    }

    // Needs a rival in the world. While the game is paused there is none, so a test must not call
    // this then.
    ao_rac_ticktock& rival() { return *world().first<ao_rac_ticktock>(); }
    ao_rac_race_start& start_line() { return *world().first<ao_rac_race_start>(); }
    progress_record& progress() { return data().progress; }
    int unlock_texts() {
        // Counts the banners present now, including those of earlier races, so callers that run
        // several races compare the counts before and after.
        int shown = 0;
        for (const ui_gui_rankuptext& each : world().all<ui_gui_rankuptext>())
            shown += each.rankup_text[0].starts_with("Race Against The Clock Minigame Unlocked!") ? 1 : 0;
        return shown;
    }

    /// A course that he runs in a few frames.
    void shorten_course() {
        // Has to come before start, so that he runs these 64 units from where he stands instead of
        // the long course.
        rival().pth_all_temp = rt::path({rival().position(), rival().position() + rt::vec2{64, 0}});
    }
    /// The dreamer steps over the start line.
    void start() {
        player().x = start_line().x;
        frames(2);
    }
    /// The dreamer crosses a finish line with the clock at `tenths`.
    void finish_at(int tenths) {
        if (rival().timers[0] == 1) frames(1); // The clock would tick before the line looks.
        rival().victory_time = tenths;
        // Placed one unit behind the dreamer, so he counts as past the line in the next frame. The
        // clock is overwritten first, because the line reads it then.
        spawn("ao_rac_race_finish", player().position() - rt::vec2{1, 0});
        frames(1);
    }
    /// Through the racing gate on that side, into the neighbouring room.
    void cross(double x) {
        player().x = x;
        frames(1);
    }
    bool asked_to_leave() {
        return common().transition_active && shell().last_teleport() == teleport_target::dream_within_a_dream;
    }
};

TEST_F(race, the_box_waits_for_the_greeting_and_the_start_line_sets_him_off) {
    // The rival outlives a change of room, so the old one is removed before the room is entered
    // again, here with a greeting that the test leaves open.
    rival().destroy();
    room(rm::rac_a_00_00);
    frames_until([this] { return common().dialog_active; }, 5);
    frames(30);
    EXPECT_EQ(rival().text_alpha, 0);
    shell().talk().end();
    frames_until([this] { return !common().dialog_active; }, 100);
    // The box has already begun to fade in while the dialog closed, so the test measures the
    // growth: 0.2 over ten frames, or 0.02 a frame.
    const double shown = rival().text_alpha;
    frames(10);
    EXPECT_NEAR(rival().text_alpha - shown, 0.2, 1e-9);

    take_sounds();
    start();
    EXPECT_TRUE(start_line().racing);
    EXPECT_EQ(times_heard(snd::se_all_rankup), 1);
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_rac_running);
    EXPECT_TRUE(rival().racing);
    EXPECT_TRUE(rival().interaction_disabled);
    const int tenths = rival().victory_time;
    frames(60);
    // Sixty frames add ten tenths, which is one tenth every six frames.
    EXPECT_EQ(rival().victory_time, tenths + 10);
    EXPECT_EQ(shell().interaction.interaction_id, rt::instance_id::none);
}

TEST_F(race, before_the_start_only_the_running_clock_is_blank) {
    // A record of 0 is shown as a time like any other, and the blank is kept for the clock that
    // has not started.
    for (const auto& [best, shown] : {std::pair{540, "54.0s"}, {0, "0.0s"}}) {
        progress().record_ractime = best;
        frames(1);
        EXPECT_TRUE(shows(std::string("Best:\tTime:\t") + shown + "\t__._s")) << texts();
    }
}

TEST_F(race, a_dreamer_already_past_the_start_line_races_only_once_the_greeting_is_over) {
    // Back from the second room, the dreamer arrives east of the line on a slot that has not heard the
    // greeting.
    rival().destroy();
    room(rm::rac_a_00_00, rt::vec2{1200, 480});
    // The line goes by the dreamer's position, not by a step across it, so being east of it is
    // enough to set off the race. That makes the open greeting the thing that holds it back.
    ASSERT_GT(player().x, start_line().x);
    frames_until([this] { return common().dialog_active; }, 5);
    frames(60);
    EXPECT_FALSE(start_line().racing);
    EXPECT_FALSE(rival().racing);
    EXPECT_EQ(rival().victory_time, 0);

    shell().talk().end();
    frames_until([this] { return !common().dialog_active; }, 100);
    frames(2);
    EXPECT_TRUE(start_line().racing);
    EXPECT_TRUE(rival().racing);
}

TEST_F(race, when_he_finishes_first_the_finish_line_changes_nothing) {
    shorten_course();
    start();
    take_sounds();
    frames_until([this] { return rival().ending.settled(); }, 60);
    EXPECT_EQ(rival().ending.victory_text, "NILO LOST!");
    EXPECT_EQ(rival().victory_time, 540);
    EXPECT_EQ(times_heard(snd::se_all_gameover), 1);
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_rac_level);

    // A clock of 300 would beat the record of 540 and count as a win. The line does take note of
    // the crossing, but the ending is settled already, so text, record, win count and mission stay
    // as they were.
    finish_at(300);
    EXPECT_TRUE(world().first<ao_rac_race_finish>()->victory);
    EXPECT_EQ(rival().ending.victory_text, "NILO LOST!");
    EXPECT_EQ(progress().record_ractime, 540);
    EXPECT_EQ(progress().beat_game[bonus_game::rac], 0);
    EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::attempted);
    EXPECT_EQ(unlock_texts(), 0);

    frames_until([this] { return asked_to_leave(); }, 200);
    finish_transition();
    EXPECT_TRUE(in(empty_room));
}

TEST_F(race, a_win_is_counted_and_the_record_falls_only_to_a_faster_time) {
    struct outcome {
        bool endless;
        int wins_before;
        double record_before;
        int time;
        double record_after;
        int wins_after;
        int unlock_texts;
    };
    // Read the first row as: not endless, no wins yet, record 540, time 300, so the record becomes
    // 300, the wins 1, and one unlock text appears. A later win shows no unlock, an equal time
    // leaves the record, and endless wins lower the record without being counted.
    const outcome cases[] = {
        {false, 0, 540, 300, 300, 1, 1}, {false, 1, 300, 300, 300, 2, 0}, {false, 2, 300, 299, 299, 3, 0},
        {true, 0, 300, 300, 300, 0, 0},  {true, 0, 300, 299, 299, 0, 0},
    };
    bool first = true;
    for (const outcome& each : cases) {
        // The constructor has already set up the first race. Later rows need a fresh rival and the
        // greeting ended again.
        if (!std::exchange(first, false)) {
            rival().destroy();
            enter();
        }
        shell().dwad.endless_mode = each.endless;
        shell().dwad.dwad_mission = dwad_outcome::attempted;
        progress().beat_game[bonus_game::rac] = each.wins_before;
        progress().record_ractime = each.record_before;
        // Banners of earlier rows may still be on screen, so the difference is what this win
        // added.
        const int unlocks = unlock_texts();
        start();
        finish_at(each.time);
        EXPECT_EQ(rival().ending.victory_text, "NILO WINS!");
        EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::completed);
        EXPECT_EQ(music_box(world()).current_bm, snd::bm_rac_level);
        EXPECT_EQ(progress().record_ractime, each.record_after) << each.time;
        EXPECT_EQ(progress().beat_game[bonus_game::rac], each.wins_after);
        EXPECT_EQ(unlock_texts() - unlocks, each.unlock_texts) << each.wins_before;
    }
}

TEST_F(race, an_endless_win_starts_a_new_race_with_an_emptied_spawn_map) {
    shell().dwad.endless_mode = true;
    // A mark from the race just run. Were it kept, things recorded as gone would stay so in the
    // new race.
    common().map_enemies.set_value("rm_rac_b_01_00 crate", spawn_map::gone);
    start();
    finish_at(300);
    EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::completed);
    frames_until([this] { return asked_to_leave(); }, 200);
    EXPECT_FALSE(common().dwad_active);
    EXPECT_TRUE(common().map_enemies.empty());
    finish_transition();
    // The teleport target is the same as after an ordinary race, but in endless mode it leads to
    // the first race room and not back to the room of the bed.
    EXPECT_TRUE(in(rm::rac_a_00_00));
    EXPECT_FALSE(rival().ending.settled());
    EXPECT_FALSE(rival().racing);
    EXPECT_EQ(rival().path_progress, 0);
}

TEST_F(race, walking_back_into_the_first_room_leaves_him_on_his_course) {
    // The course is given in the first room's coordinates, and it is the measure for his place in
    // both rooms.
    const rt::path course = rt::baked_path(world().assets(), pth::rac_course);
    start();
    frames(120);
    cross(2402);
    ASSERT_TRUE(in(rm::rac_b_01_00));
    EXPECT_TRUE(rival().racing);
    // Subtracting the shift turns his position in the second room back into the first room's
    // coordinates, where it must lie exactly on the course.
    EXPECT_EQ(rival().position() - one_room_west, course.at(rival().path_position()));
    frames(30);
    take_sounds();
    cross(478);
    ASSERT_TRUE(in(rm::rac_a_00_00));
    frames(2);
    EXPECT_TRUE(start_line().racing);
    // On the way back the line must know that the race is on. Starting again would sound the
    // signal and put him back at the beginning.
    EXPECT_EQ(times_heard(snd::se_all_rankup), 0);
    EXPECT_TRUE(rival().racing);
    EXPECT_GT(rival().path_progress, 0);
    EXPECT_EQ(rival().position(), course.at(rival().path_position()));
}

TEST_F(race, paused_he_waits_in_the_frozen_room_and_takes_up_his_course_where_he_left_it) {
    start();
    frames(60);
    const double share = rival().path_position();
    press(button::start);
    frames(15);
    ASSERT_TRUE(common().game_paused);
    EXPECT_EQ(world().first<ao_rac_ticktock>(), nullptr);
    press(button::start);
    ASSERT_TRUE(in(rm::rac_a_00_00));
    EXPECT_EQ(world().count<ao_rac_ticktock>(), 1);
    EXPECT_TRUE(rival().racing);
    // The stored progress must match exactly, while his position may have moved on since the room
    // came back. One frame's step is his speed divided by the course's length, and 1.5 of those
    // allow for one frame but not for two.
    EXPECT_EQ(rival().path_progress, share);
    const double step = rival().move_speed / rival().pth_all_temp.length();
    EXPECT_NEAR(rival().path_position(), share, 1.5 * step);
}

// Done with his course, he is no longer on it to be moved with it, but he still goes with the level.
TEST_F(race, a_finished_rival_and_his_run_out_keep_their_place_through_a_gate) {
    shorten_course();
    start();
    frames_until([this] { return rival().ending.settled(); }, 60);
    const rt::vec2 stop = rival().position();
    frames(5);
    // He is still on a path here, the run-out that follows the course, so the gate is crossed in
    // the middle of it.
    ASSERT_TRUE(rival().on_path());
    cross(2402);
    ASSERT_TRUE(in(rm::rac_b_01_00));
    frames_until([this] { return !rival().on_path(); }, 100);
    const rt::path run_out = rt::baked_path(world().assets(), pth::rac_deceleration);
    // The run-out counts by the distance between its ends, not by its own coordinates: it starts
    // wherever he stopped. One room's width comes off for the gate.
    const rt::vec2 expected = stop + (run_out.points().back() - run_out.points().front()) + one_room_west;
    EXPECT_NEAR(rival().x, expected.x, 1e-9);
    EXPECT_NEAR(rival().y, expected.y, 1e-9);
}

} // namespace
} // namespace nilo
