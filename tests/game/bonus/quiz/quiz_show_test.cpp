/*
 * Plays the quiz through its host in a running world, with button presses, dialogs and the save,
 * where the rules themselves are tested apart. A test brings the host on, hears out his greeting
 * and then calls answer once per question, which opens the dialog, picks a reply, taps through the
 * response and returns the stars paid. Lights, streak, mission outcome and saved progress are read
 * between answers. Endless mode and an earlier best streak must be set before the host appears.
 */
#include "game/bonus/quiz/stage.h"
#include "game/npcs/ao_interaction_parent.h"
#include "game/presentation/rankup_banner.h"
#include "game/progression/pickups/star_fountain.h"
#include "game/shell/dialog/conversation.h"
#include "ids/sounds.h"
#include "playtest/answers.h"
#include "runtime/files/file_store.h"
#include "support/playing.h"

#include <set>

namespace nilo {
namespace {

/// The dreamer and the two score lights, before the host comes on.
class quiz_show : public playing {
public:
    quiz_show() {
        enter_empty_room(900);
        // The lights stand before the host is spawned. The pointers are good for as long as this
        // room's instances live, so a test that goes to another room must not use them.
        left_light = spawn("ao_qvt_score_left", {600, 200}).as<score_light>();
        right_light = spawn("ao_qvt_score_right", {900, 200}).as<score_light>();
    }

    /// The host beside the dreamer, once he has said hello.
    void host_comes_on() {
        spawn("ao_qvt_aldrovremo", player().position() + rt::vec2{-100, 0});
        frames_until([this] { return common().dialog_active; }, 5);
        talk_through();
    }

    void talk_through() {
        // The limit of 600 taps keeps a dialog that never ends from hanging the test. Afterwards
        // the dialog gets time to close, so that the next hold on up starts from a quiet room.
        for (int tapped = 0; common().dialog_active && tapped < 600; ++tapped) tap_once();
        frames_until([this] { return !common().dialog_active; }, 60);
        frames(2);
    }

    /// Asks for a question by holding up, answers it, and hears the reply out. The stars that it paid.
    int answer(bool right) {
        // Fountains from earlier answers may still be running, so their ids are noted first and
        // only a new one counts as this answer's pay. With no new fountain the result is 0, as for
        // a wrong reply.
        std::set<rt::instance_id> fountains;
        for (const rt::instance& each : world().all<ui_gui_starfountain>()) fountains.insert(each.id());
        hold(button::up);
        frames_until([this] { return common().dialog_active; }, 60);
        release(button::up);
        // The right reply is known by its ending, "Awesome!", and a wrong one is any that avoids
        // it, so the tests need not know which question was asked.
        playtest::pick_answer(*this,
                              right ? playtest::wanted_answer::ending_on : playtest::wanted_answer::avoiding,
                              "Awesome!");
        talk_through();
        for (const ui_gui_starfountain& each : world().all<ui_gui_starfountain>())
            if (!fountains.contains(each.id())) return each.total_stars;
        return 0;
    }

    double& best_streak() { return data().progress.record_score[bonus_game::qvt]; }

    /// The score box shows the best streak over the current one, and the best is in the save.
    void expect_streaks(int best, int current) {
        frames(1);
        EXPECT_TRUE(shows("High Score: " + std::to_string(best))) << texts();
        EXPECT_TRUE(shows("Current: " + std::to_string(current))) << texts();
        // Clearing the value in memory before loading proves that the best streak comes from the
        // save and not from what was left in memory.
        best_streak() = 0;
        game().saves.load_player();
        EXPECT_EQ(best_streak(), best);
    }
    rt::instance& host() { return *first("ao_qvt_aldrovremo"); }

    score_light* left_light = nullptr;
    score_light* right_light = nullptr;

private:
    void tap_once() {
        press(button::a);
        frames(1);
    }
};

TEST_F(quiz_show, two_right_answers_win_the_round_with_a_spare_life) {
    host_comes_on();
    EXPECT_EQ(common().dwad_last, index_of(bonus_game::qvt));
    take_sounds();
    EXPECT_EQ(answer(true), 40);
    EXPECT_EQ(times_heard(snd::se_qvt_correct), 1);
    EXPECT_EQ(left_light->shown(), score_frame::right);
    // The best streak is raised after each right answer, without waiting for the round to be
    // decided.
    EXPECT_EQ(best_streak(), 1);

    EXPECT_EQ(answer(true), 45);
    EXPECT_EQ(world().count(kind_named("ao_all_life_combat_untracked")), 1);
    EXPECT_EQ(right_light->shown(), score_frame::right);
    EXPECT_EQ(left_light->shown(), score_frame::right);
    EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::completed);
    EXPECT_EQ(data().progress.beat_game[bonus_game::qvt], 1);
    EXPECT_EQ(best_streak(), 2);
    frames(60);
    EXPECT_TRUE(shows("NILO WINS!"));
    const auto* unlocked = world().first<ui_gui_rankuptext>();
    ASSERT_NE(unlocked, nullptr);
    // Position 0 means that the banner's first line begins with this text; more may follow it.
    EXPECT_EQ(unlocked->rankup_text[0].find("Aldro Vremo Time Minigame Unlocked!"), 0U);

    // No third question, and the way back opens when the banner has gone.
    hold(button::up);
    frames(60);
    release(button::up);
    EXPECT_FALSE(common().dialog_active);
    frames_until([this] { return common().transition_active; }, 200);
}

TEST_F(quiz_show, a_wrong_answer_lowers_the_pay_and_a_third_question_decides) {
    host_comes_on();
    EXPECT_EQ(answer(false), 0);
    EXPECT_EQ(left_light->shown(), score_frame::wrong);
    EXPECT_EQ(answer(true), 30);
    EXPECT_EQ(right_light->shown(), score_frame::right);
    // The miss brought the pay from 40 to 30, and the right answer after it back up to 35. This
    // third answer also turns the left light from wrong to right, as both now show the result.
    EXPECT_EQ(answer(true), 35);
    EXPECT_EQ(left_light->shown(), score_frame::right);
    EXPECT_EQ(right_light->shown(), score_frame::right);
    EXPECT_EQ(world().count(kind_named("ao_all_life_combat_untracked")), 0);
    EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::completed);
}

TEST_F(quiz_show, two_wrong_answers_lose_the_round) {
    host_comes_on();
    take_sounds();
    answer(false);
    answer(false);
    EXPECT_EQ(times_heard(snd::se_all_gameover), 1);
    EXPECT_EQ(left_light->shown(), score_frame::wrong);
    EXPECT_EQ(right_light->shown(), score_frame::wrong);
    EXPECT_NE(shell().dwad.dwad_mission, dwad_outcome::completed);
    EXPECT_EQ(data().progress.beat_game[bonus_game::qvt], 0);
    frames(60);
    EXPECT_TRUE(shows("NILO LOST!"));
}

// The record waits for a streak that starts on the second question to go on.
TEST_F(quiz_show, a_right_second_answer_after_a_wrong_first_one_leaves_the_record) {
    host_comes_on();
    answer(false);
    answer(true);
    // The current streak is 1 while the best stays 0, in the score box and in the save.
    expect_streaks(0, 1);
}

TEST_F(quiz_show, an_endless_run_goes_on_and_keeps_its_best_streak) {
    shell().dwad.endless_mode = true;
    // Set before the host comes on, so that the score box has an older best to show and the run of
    // three has something to beat.
    best_streak() = 2;
    host_comes_on();
    EXPECT_TRUE(shows("High Score: 2"));
    answer(false);
    answer(false);
    // Two misses come first, then three right answers and another miss: the best rises from 2 to 3
    // and the current streak falls to 0. The lights hold the last two answers, right and then
    // wrong.
    for (int right = 0; right < 3; ++right) answer(true);
    answer(false);
    EXPECT_FALSE(host().as<ao_interaction_parent>()->interaction_disabled);
    EXPECT_EQ(left_light->shown(), score_frame::right);
    EXPECT_EQ(right_light->shown(), score_frame::wrong);
    EXPECT_NE(shell().dwad.dwad_mission, dwad_outcome::completed);
    expect_streaks(3, 0);
}

TEST_F(quiz_show, every_slot_hears_the_questions_afresh_from_a_random_first_one) {
    for (const int slot : {1, 2}) {
        // The current slot decides which file save_dialog writes, so two slots get a question
        // position of their own before the host appears.
        data().gameplay.game_filecurrent = slot;
        game().saves.load_dialog(speaker::qvt_aldrovremo);
        data().npc.current_statement = 7;
        game().saves.save_dialog(speaker::qvt_aldrovremo);
    }
    data().gameplay.game_filecurrent = 0;
    // Spawned directly instead of through host_comes_on, because the files have to be looked at
    // before any talking. Both must be gone without a frame having run.
    spawn("ao_qvt_aldrovremo", player().position() + rt::vec2{-100, 0});
    for (const int slot : {1, 2})
        EXPECT_FALSE(game().files().exists(dialog_path(speaker::qvt_aldrovremo, slot)));

    game().saves.load_dialog(speaker::qvt_aldrovremo);
    const int first_question = data().npc.current_statement;
    frames_until([this] { return common().dialog_active; }, 5);
    talk_through();
    answer(false);
    game().saves.load_dialog(speaker::qvt_aldrovremo);
    // The position moves on by one and wraps to 1 after the last: with five questions, 5 % 5 + 1
    // is 1 and 2 % 5 + 1 is 3.
    EXPECT_EQ(data().npc.current_statement, first_question % data().npc.unlocked_statement + 1);
    // The greeting is heard from its start at the next visit.
    game().saves.load_dialog(speaker::qvt_dwadmode);
    EXPECT_EQ(data().npc.current_statement, 1);
}

// Each group of twelve seats goes further back in turn, the first group from its middle outward.
TEST_F(quiz_show, the_stand_layers_its_seats_in_groups_of_twelve) {
    room(rm::qvt_a_00_00);
    std::vector<int> raised;
    for (const rt::instance& seat : world().all(kind_named("ao_qvt_chair"))) raised.push_back(seat.depth);
    ASSERT_EQ(raised.size(), 492U);
    // The sixth seat is raised by 1, so taking 1 from its depth gives the depth the seats share
    // before raising. Subtracting that leaves the bare raises, whatever depth the room uses.
    const int placed = raised[5] - 1;
    for (int& depth : raised) depth -= placed;
    EXPECT_EQ(std::vector<int>(raised.begin(), raised.begin() + 26),
              (std::vector<int>{6,  5,  4, 3, 2, 1, 7, 8, 9, 10, 11, 12, 12,
                                11, 10, 9, 8, 7, 6, 5, 4, 3, 2,  1,  12, 11}));
    // The room has 492 seats, 41 full groups of twelve, so the last one ends its group at 1.
    EXPECT_EQ(raised.back(), 1);
}

} // namespace
} // namespace nilo
