/*
 * Feeds short scripts to playtest::run_script and checks the outcome it returns, the text it
 * prints and the errors it reports. Constructing a run executes the whole script, so the checks
 * after it look only at finished results. A script passes, fails an expectation or is refused as a
 * bad script, and an error opens with the number of the line that caused it. The tests that
 * involve saves point the data command at a scratch folder and then inspect that folder as well.
 */
#include "platform/files/folder_lock.h"
#include "playtest/script.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace {

using playtest::outcome;

struct run {
    // The streams are declared below but are built before this body runs, so the script can write
    // to both. The result has no value until run_script returns.
    explicit run(const std::string& text) {
        std::istringstream script(text);
        result = playtest::run_script(script, out, errors);
    }

    std::ostringstream out;
    std::ostringstream errors;
    outcome result;
};

TEST(script, prints_what_was_set_in_its_shortest_exact_form) {
    // 0.30000000000000004 needs all its digits, since 0.3 reads back as a different double. The
    // quotes protect the # and the two spaces, which would otherwise start a comment or part
    // words. The limit of until counts further frames: from frame 3, seven more just reach 10.
    const run script(R"(
        display 1024 768   # A comment.
        boot
        frames 3
        print frame
        set volume_struct.vol_bm 0.30000000000000004
        print volume_struct.vol_bm
        set stats_struct.player_name "No. #1  fan"
        print stats_struct.player_name
        set window_struct.win_widescreen 1
        print window_struct.win_widescreen
        set stats_struct.player_stars -0
        print stats_struct.player_stars
        until frame >= 10 7
        expect stats_struct.player_name has "#1"
        expect stats_struct.player_name lacks "#2"
        expect room == rm_gui_s_00_00
    )");
    EXPECT_EQ(script.result, outcome::passed) << script.errors.str();
    EXPECT_EQ(script.out.str(), "3\n0.30000000000000004\nNo. #1  fan\ntrue\n0\n");
}

TEST(script, room_stands_the_player_there_even_from_a_jump_or_a_pause) {
    // The count of 0 proves that no pc_all_nilo is there when room is called, so the command has
    // to bring the player back as well as place it. The ten frames that follow would show a pause
    // still in force or a player drifting from 900, 722.
    const run script(R"(
        play
        hold a
        frames 5
        press start
        expect count.pc_all_nilo == 0
        room rm_spa_a_00_00 900 722
        frames 10
        expect common_struct.game_paused == false
        expect pc_all_nilo.x == 900
        expect pc_all_nilo.y == 722
    )");
    EXPECT_EQ(script.result, outcome::passed) << script.errors.str();
}

// The mouse held in the game would switch to touch after a second, and the pad's A to the pad.
TEST(script, losing_the_focus_lets_go_of_the_keys_and_the_mouse_but_not_the_pads) {
    // The 70 frames after the focus returns give a mouse button still held the time to change
    // con_method, so a 0 there shows that it was let go. For the pad it is the reverse: A is
    // pressed once, before the focus goes, and must still count as held for the method to reach 1
    // within 70 frames.
    const run script(R"(
        play
        room rm_tod_a_00_00
        hold right
        mouse 960 600 down
        frames 2
        focus off
        frames 5
        focus on
        frames 70
        expect controls_struct.con_method == 0
        expect common_struct.anim_phoneright == 0
        pad connect
        pad a down
        frames 2
        focus off
        focus on
        until controls_struct.con_method == 1 70
    )");
    EXPECT_EQ(script.result, outcome::passed) << script.errors.str();
}

TEST(script, tells_a_failure_from_a_bad_script_and_names_the_line) {
    // Failed means that the script was understood and the game did not match it; bad_script means
    // that the line itself can't be carried out. In the second case the count starts at 0 after
    // boot, so nine frames end at 9, one short of 10.
    for (const auto& [line, result, message] :
         std::initializer_list<std::tuple<const char*, outcome, const char*>>{
             {"expect frame > 0", outcome::failed, "found 0"},
             {"until frame == 10 9", outcome::failed, "found 9"},
             {"expect room lacks rm_gui", outcome::failed, "found rm_gui"},
             {"dance", outcome::bad_script, "no command dance"},
             {"frames -1", outcome::bad_script, "not a whole number"},
             {"frames 99999999999999999999", outcome::bad_script, "is more than 9223372036854775807"},
             {"frames 1 2", outcome::bad_script, "too many words"},
             {"hold", outcome::bad_script, "missing"},
             {"press z", outcome::bad_script, "not one of"},
             {"seed 2", outcome::bad_script, "before the start"},
             {"room nowhere", outcome::bad_script, "no room"},
             {"print count.nobody", outcome::bad_script, "no class"},
             {"print stats_struct.luck", outcome::bad_script, "no field"},
             {"set stats_struct.player_lives many", outcome::bad_script, "can't hold"},
             {"expect frame == soon", outcome::bad_script, "can't be compared"},
             {"type \"open", outcome::bad_script, "not closed"}}) {
        const run script(std::string("boot\n") + line + "\nprint frame");
        EXPECT_EQ(script.result, result) << line;
        EXPECT_THAT(script.errors.str(),
                    testing::AllOf(testing::StartsWith("line 2: "), testing::HasSubstr(message)));
        // The print on the third line would leave a number here if the script went on after the
        // error.
        EXPECT_EQ(script.out.str(), "");
    }
}

TEST(script, takes_a_seed_from_the_whole_unsigned_range) {
    // This is 2^64 - 1, the largest 64-bit unsigned value. One more must be refused and not wrap
    // round to 0.
    const run largest("seed 18446744073709551615\nboot\nframes 1\n");
    EXPECT_EQ(largest.result, outcome::passed) << largest.errors.str();
    const run beyond("seed 18446744073709551616\nboot\n");
    EXPECT_EQ(beyond.result, outcome::bad_script);
    EXPECT_EQ(beyond.errors.str(),
              "line 1: seed 18446744073709551616: 18446744073709551616 is more than 18446744073709551615\n");
}

TEST(script, reads_a_file_as_an_editor_saved_it_with_a_mark_and_carriage_returns) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the b of boot is one.
    const run script("\xEF\xBB\xBF"
                     "boot\r\nframes 1\r\nprint frame\r\nexpect frame == 9\r\n");
    EXPECT_EQ(script.result, outcome::failed);
    EXPECT_EQ(script.out.str(), "1\n");
    // The whole message is compared, so a carriage return left on the line would show up between
    // the 9 and the colon.
    EXPECT_EQ(script.errors.str(), "line 4: expect frame == 9: found 1\n");
}

TEST(script, makes_a_data_folder_that_is_not_there_yet) {
    const scratch_folder folder;
    // Neither of the two folders exists, so more than one level has to be made.
    const std::filesystem::path saves = folder.path() / "new" / "saves";
    const run script("data " + saves.string() + "\nplay\n");
    EXPECT_EQ(script.result, outcome::passed) << script.errors.str();
    EXPECT_TRUE(std::filesystem::exists(saves / "txt_sf_dat_save_0.sav"));
}

TEST(script, prints_a_message_box_of_several_lines_on_one) {
    const scratch_folder folder;
    std::filesystem::create_directories(folder.path() / "txt_sf_dat_save_0.sav"); // In the way of a save.
    const run script("data " + folder.path().string() + "\nplay\nprint notices\n");
    EXPECT_EQ(script.result, outcome::passed) << script.errors.str();
    // MatchesRegex must match the entire output, and the only line break it admits is the last
    // character. A break kept from the box's text would fail it.
    EXPECT_THAT(script.out.str(), testing::MatchesRegex("[^\n]*folder\\. It has been kept[^\n]*\n"));
}

// Pointed at the folder of a game that is playing, it writes nothing there.
TEST(script, leaves_a_folder_alone_that_the_game_is_playing_in) {
    const scratch_folder folder;
    const platform::folder_lock game(folder.path());
    // A set, because a directory iterator gives its entries in no particular order.
    const auto names = [&] {
        std::set<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            found.insert(entry.path());
        return found;
    };
    // Listed after the lock is taken, so that anything the lock itself puts in the folder is in
    // both lists.
    const auto before = names();
    const run script("data " + folder.path().string() + "\nboot\n");
    EXPECT_EQ(script.result, outcome::bad_script);
    EXPECT_THAT(script.errors.str(), testing::HasSubstr("already running"));
    EXPECT_EQ(names(), before);
}

} // namespace
