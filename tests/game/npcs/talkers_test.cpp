/*
 * Loads the dialog of the game's speakers and plays scenes with characters who talk, inside an
 * empty room. The data tests read the record that load_dialog fills in data().npc and follow its
 * line ids to see that the talk can be played. The scene tests spawn a character, let frames pass,
 * and then look at that same shared record and at the progress counters, so whichever speaker
 * loaded last is the one being checked.
 */
#include "game/core/file_formats.h"
#include "game/npcs/ao_interaction_parent.h"
#include "game/shell/dialog/conversation.h"
#include "runtime/files/file_store.h"
#include "support/playing.h"

namespace nilo {
namespace {

class talkers : public playing {
public:
    talkers() { enter_empty_room(); }
};

TEST_F(talkers, every_speaker_has_something_to_say_in_a_file_taken_whole) {
    for (const speaker who : every<speaker>) {
        data().init_dialog();
        game().saves.load_dialog(who);
        // Both fields must be filled: a speaker with only a name or only repeatable lines fails
        // here.
        EXPECT_FALSE(data().npc.target_name.empty() || data().npc.repeatable_settings.empty())
            << name_of(who);
        npc_record shipped;
        // The shipped file is decoded again into a fresh record, because a filled npc record alone
        // does not show that the whole file was read.
        EXPECT_EQ(decode_dialog(game().files().read_shipped(dialog_path(who, 0)).value_or(""), shipped),
                  decoded::whole)
            << name_of(who);
    }
    game().saves.load_dialog(speaker::all_conscience);
    EXPECT_EQ(data().npc.statement_settings.size(), 4U);
}

// The quiz show judges an answer by the last page of the host's reply, so each question needs exactly one
// reply that ends on "Awesome!" alone, and no other reply may say it anywhere.
TEST_F(talkers, every_quiz_question_has_one_right_answer) {
    game().saves.load_dialog(speaker::qvt_aldrovremo);
    const npc_record& quiz = data().npc;
    ASSERT_GE(quiz.statement_settings.size(), 3U); // A round asks at most three.
    EXPECT_EQ(quiz.unlocked_statement, std::ssize(quiz.statement_settings));

    // Follows a line while it has exactly one successor, and so stops either at a branch, where
    // the answers start, or at a line that ends the talk. The result is that line's id, or -1 when
    // the chain runs in a circle.
    const auto last_of = [&](int id) {
        for (std::size_t steps = 0; quiz.statement_details[id].next_ids.size() == 1; ++steps) {
            // A chain without repeats cannot have more steps than there are lines, so passing that
            // number proves a loop.
            if (steps > quiz.statement_details.size()) return -1;
            id = quiz.statement_details[id].next_ids.front();
        }
        return id;
    };
    for (std::size_t question = 0; question < quiz.statement_settings.size(); ++question) {
        const int asked = last_of(quiz.statement_settings[question].front());
        ASSERT_GE(asked, 0) << question;
        const line_ids& answers = quiz.statement_details[asked].next_ids;
        EXPECT_GE(answers.size(), 2U) << question;
        EXPECT_LE(answers.size(), 5U) << question; // The box lays out at most five.
        int right = 0;
        for (const int answer : answers) {
            const int reply = last_of(answer);
            ASSERT_GE(reply, 0) << question;
            const dialog_line& said = quiz.statement_details[reply];
            // The walk also stops at a line with several successors, so an empty list has to be
            // checked before this counts as the end of the reply.
            EXPECT_TRUE(said.next_ids.empty() && !said.player_speaking) << question;
            if (said.message_text == "Awesome!")
                ++right;
            else
                EXPECT_EQ(said.message_text.find("Awesome!"), std::string::npos) << question;
        }
        EXPECT_EQ(right, 1) << question;
    }
}

TEST_F(talkers, a_warning_waits_for_the_talk_before_it) {
    spawn("ao_ear_rin", {1600, floor_y - 32}).as<ao_interaction_parent>()->open_conversation();
    spawn("ao_all_warning", player().position());
    // Rin's talk is still open during these frames, so the record must stay hers although the
    // warning already exists.
    frames(30);
    EXPECT_EQ(data().npc.target_name, "Rin");
    shell().talk().end();
    frames_until([this] { return data().npc.target_name == "Conscience"; }, 60);
    // By the time the Conscience speaks, the object that was waiting has removed itself.
    EXPECT_EQ(first("ao_all_warning"), nullptr);
    game().saves.load_dialog(speaker::ear_rin);
    EXPECT_EQ(data().npc.target_name, "Rin");
}

TEST_F(talkers, a_warning_keeps_ahead_of_the_dreamer_whichever_way_they_turn) {
    spawn("ao_all_warning", player().position());
    frames_until([this] { return common().dialog_active; }, 10);
    // The speaker is a separate object that the spawned warning brings in, and the reference is
    // kept across the frames below.
    const rt::instance& warner = *first("ao_all_conscience_warning");
    const double facing = warner.scale.x;
    for (const int side : {-1, 1}) {
        player().face(side);
        player().x += 100 * side;
        frames(1);
        // After each jump of 100 to one side, a single frame must put the speaker 48 ahead on that
        // side and 5 lower, with its own scale unchanged.
        EXPECT_EQ(warner.position(), (player().position() + rt::vec2{48.0 * side, 5}));
        EXPECT_EQ(warner.scale.x, facing);
    }
}

TEST_F(talkers, the_conscience_greets_once_for_each_chapter) {
    data().progress.story_current = 2;
    spawn("ao_all_conscience_hub", {1600, floor_y - 46});
    frames_until([this] { return common().dialog_active; }, 5);
    // The greeting uses the chapter number as it was, 2, and progress then moves on to 3.
    EXPECT_EQ(data().npc.unlocked_statement, 2);
    EXPECT_EQ(data().progress.story_current, 3);
}

TEST_F(talkers, a_sleeper_is_there_only_while_the_clock_runs) {
    world().create("ao_air_sensei", {1600, floor_y - 32}, 0);
    EXPECT_EQ(first("ao_air_sensei"), nullptr);
    // The clock has to be set before the spawn, since the sleeper created without it is gone at
    // once.
    common().dream_sync = 100;
    spawn("ao_air_sensei", {1600, floor_y - 32});
    EXPECT_EQ(common().mission_completion, 50);
}

} // namespace
} // namespace nilo
