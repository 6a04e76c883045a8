/*
 * Plays through the lessons of the first rooms: the tip board with its blockades, the coma bus,
 * the kicking bag, the conscience and the television. Most tests spawn just the objects they need
 * in an empty room and then work the controls, while the television's test uses its real room.
 * Waits are bounded, so a lesson that never passes ends in a failed check and not in an endless
 * loop.
 */
#include "game/core/enemy_scaling.h"
#include "game/enemies/enemy.h"
#include "game/hub/tip_screen.h"
#include "game/npcs/conscience.h"
#include "game/shell/dialog/conversation.h"
#include "ids/sounds.h"
#include "support/playing.h"

namespace nilo {
namespace {

class lessons : public playing {
public:
    lessons() { enter_empty_room(); }
    int count(std::string_view name) { return world().count(kind_named(name)); }
};

TEST_F(lessons, the_board_opens_the_way_move_by_move) {
    spawn("ao_bed_entertainmentcenter", {1000, floor_y - 128});
    spawn("ao_bed_punchingbag_untracked", {1240, floor_y - 312});
    // Two blockades, so that the test can tell the tip that opens the first from the tip that
    // opens the second.
    for (const double x : {640, 672}) spawn("ao_all_blockade", {x, floor_y - 32});
    player().face(1);
    hold(button::x);
    frames_until([this] { return shows("Move"); }, 600);
    release(button::x);
    press(button::right);
    frames(40);
    EXPECT_EQ(count("ao_all_blockade"), 1);
    press(button::b);
    frames(40);
    EXPECT_EQ(count("ao_all_blockade"), 0);
    tap(button::a);
    EXPECT_TRUE(shows("Wall Jump"));
}

// Without a bag to punch the first tip passes at once and in silence. Two tips passed while the chime still
// rings do not chime again, and every display follows the board.
TEST_F(lessons, the_board_chimes_once_for_tips_passed_together) {
    const auto& board =
        *rt::instance_cast<tip_screen>(&spawn("ao_bed_entertainmentcenter", {1800, floor_y - 128}));
    const auto& display =
        *rt::instance_cast<tip_screen>(&spawn("ao_bed_entertainmentdisplay", {1500, floor_y - 128}));
    // The result is dropped on purpose: the call only starts the count of chimes afresh. The bus
    // test does the same with its horn.
    times_heard(snd::se_all_rankup);
    frames(1);
    EXPECT_EQ(board.tv_tip, 1U);
    EXPECT_EQ(times_heard(snd::se_all_rankup), 0);
    hold(button::right);
    frames(1);
    press(button::b);
    frames(2);
    release(button::right);
    // The tip goes from 1 to 3 within three frames of input, so two tips passed, yet only one
    // chime is counted.
    EXPECT_EQ(board.tv_tip, 3U);
    EXPECT_EQ(display.tv_tip, 3U);
    EXPECT_EQ(times_heard(snd::se_all_rankup), 1);
}

TEST_F(lessons, the_bus_waits_for_the_dreamer_to_land_past_it) {
    data().progress.story_unlocked = 1;
    enter_empty_room(1100);
    spawn("ao_bed_comabus", {1190, floor_y - 500});
    frames(1);
    times_heard(snd::se_bed_hornhonk);
    // Puts the dreamer past the bus but in the air, where the horn must stay silent until the
    // landing.
    player().x = 1300;
    player().launch(6);
    frames(1);
    EXPECT_EQ(times_heard(snd::se_bed_hornhonk), 0);
    ASSERT_TRUE(until([this] { return !player().jumping; }, 200));
    EXPECT_EQ(times_heard(snd::se_bed_hornhonk), 1);
}

TEST_F(lessons, the_kicking_bag_fills_up_to_the_strength_that_the_adjuster_sets) {
    const enemy& bag = *spawn("ao_bed_kickingbag_untracked", {1600, floor_y - 16}).as<enemy>();
    frames(1);
    EXPECT_EQ(bag.hp_max, 40);
    stats().difficulty_tracked = 5;
    scale_enemies(data());
    frames(12);
    // With an enemy_level of 1, for example, this is 40 + 260 * 0.5 = 170. The current health must
    // have risen along with the maximum.
    EXPECT_DOUBLE_EQ(bag.hp_max, 40 + (200 + 60 * common().enemy_level) * 0.5);
    EXPECT_EQ(bag.hp_current, bag.hp_max);
}

TEST_F(lessons, spent_mana_calls_the_conscience_who_leaves_after_speaking) {
    spawn("ao_bed_painting", {1200, floor_y - 104});
    stats().player_currentmp = 60;
    hold(button::y);
    frames_until([this] { return common().dialog_active; }, 60);
    release(button::y);
    // Ends with the dialog, or after 80 taps if it does not close.
    for (int line = 0; line < 80 && common().dialog_active; ++line) tap(button::a);
    frames(20);
    EXPECT_EQ(count("ao_all_conscience_summoned"), 0);
}

TEST_F(lessons, the_bus_ends_the_prologue_and_the_dreamer) {
    data().progress.story_unlocked = 1;
    const rt::instance& bus = spawn("ao_bed_comabus", {1190, floor_y - 500});
    frames(1);
    EXPECT_EQ(frames_until([this] { return !data().progress.in_prologue(); }, 60), 51);
    // The bus has come down 296 when the prologue ends and goes on for another 100 while the
    // dreamer dies.
    EXPECT_EQ(bus.y, floor_y - 500 + 296);
    frames_until([this] { return stats().player_currenthp == 0; }, 40);
    frames(45);
    EXPECT_EQ(bus.y, floor_y - 500 + 396);
}

TEST_F(lessons, the_television_counts_a_quit_menu_as_a_pause_and_brom_finishes_it) {
    room(rm::tut_b_01_00, rt::vec2{88, 370});
    frames(30);
    // One round trip through the menu. The frames after each change of room let it settle before
    // the next press or check.
    const auto quit_and_come_back = [this] {
        press(button::select);
        frames_until([this] { return in(rm::gui_m_00_00); }, 20);
        frames(20);
        press(button::select);
        frames_until([this] { return in(rm::tut_b_01_00); }, 60);
        frames(45);
    };
    // Counts the blockades in one column by their exact x, since the barrier at 256 goes a lesson
    // before the one at 864.
    const auto blockades_at = [this](double x) {
        int found = 0;
        for (const rt::instance& each : world().all<rt::instance>(kind_named("ao_all_blockade")))
            found += each.x == x ? 1 : 0;
        return found;
    };
    quit_and_come_back();
    EXPECT_TRUE(shows("Quit"));
    EXPECT_GT(blockades_at(256), 0);
    quit_and_come_back();
    EXPECT_TRUE(shows("Talk w/NPC"));
    EXPECT_EQ(blockades_at(256), 0);
    EXPECT_GT(blockades_at(864), 0);

    // Words with anyone else are not the lesson.
    summon_conscience(player());
    frames_until([this] { return common().dialog_active; }, 10);
    EXPECT_TRUE(shows("Talk w/NPC"));
    // This dialog has to be closed first, or the wait for Brom's would be over at once on the same
    // flag.
    shell().talk().end();
    frames_until([this] { return !common().dialog_active; }, 120);

    player().move_to(first("ao_bed_brom")->position() + rt::vec2{-40, -14});
    hold(button::up);
    frames_until([this] { return common().dialog_active; }, 60);
    release(button::up);
    frames(45);
    EXPECT_TRUE(shows("Nice Job!"));
    EXPECT_EQ(count("ao_all_blockade"), 0);
}

TEST_F(lessons, a_crate_that_breaks_as_it_lands_leaves_no_block) {
    // Breaks a new crate after every count of frames from 1 to 29, so that one of the rounds meets
    // the moment of landing. The check stops at the first failure, as a block left behind would
    // also be found by the rounds after it.
    for (int fall = 1; fall < 30; ++fall) {
        enemy& crate = *spawn("ao_bed_crate_swordsitem", {1600, floor_y - 64}).as<enemy>();
        crate.timers.arm(0, 1);
        frames(fall);
        crate.kill();
        frames(3);
        ASSERT_EQ(world().room().tiles.at({1590, floor_y - 16}), 0) << fall;
    }
}

} // namespace
} // namespace nilo
