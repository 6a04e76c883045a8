/*
 * Checks how a bonus round ends: banner, prize, sounds, the count of wins, the way out, the prize
 * roll and the corner record box. The round end is a plain member with no timers or draw events of
 * its own, so round_owner lends it both and passes itself along. The fixture sets the records as
 * if a bonus mission were under way; the tests then step frames and read back records, sounds and
 * shown text.
 */
#include "game/bonus/corner_box.h"
#include "game/bonus/round_end.h"
#include "game/presentation/rankup_banner.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "support/playing.h"

#include <functional>
#include <map>

namespace nilo {
namespace {

/// The least that runs a round: it hands the round end its timers and draws.
class round_owner final : public actor {
public:
    static constexpr rt::kind class_kind{"round_owner"};

    round_end ending;
    std::function<void(rt::canvas&)> overlay;

private:
    // The timers run on the actor handed to settle, so they fire here and must be passed on.
    // Otherwise the banner would stand still and a won round would never be left.
    void on_timer(int fired) override {
        if (fired == round_end::banner_timer) ending.animate(*this);
        if (fired == round_end::leave_timer) round_end::leave(*this);
    }
    void on_overlay_end(rt::canvas& target) override {
        ending.draw_banner(target, *this);
        if (overlay) overlay(target);
    }
    void on_draw_end(rt::canvas& target) override { ending.draw_orbit(target, *this); }
};

class bonus_round : public playing {
public:
    bonus_round() {
        // The mission starts as attempted, so a win must change it and a loss must not. The active
        // flag starts true so that leaving can be seen to clear it.
        enter_empty_room();
        common().dwad_active = true;
        shell().dwad.dwad_mission = dwad_outcome::attempted;
        shell().dwad.dwad_pc_room = empty_room;
    }

    round_owner& owner() {
        if (round_owner* made = world().first<round_owner>()) return *made;
        return world().create<round_owner>({}, 0);
    }
};

TEST_F(bonus_round, a_win_fades_the_banner_in_and_out_spirals_the_prize_in_and_leaves_after_200_frames) {
    round_owner& round = owner();
    take_sounds();
    round.ending.settle(round, round_result::won);
    EXPECT_EQ(round.ending.victory_text, "NILO WINS!");
    EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::completed);
    EXPECT_EQ(times_heard(snd::se_all_victory), 1);

    frames();
    EXPECT_TRUE(shows("NILO WINS!"));
    // One frame has already run, so this makes 100 and the alpha is 2. Another 100 bring it to 0
    // and start the transition.
    frames(99);
    EXPECT_NEAR(round.ending.victory_alpha, 2, 1e-9);
    EXPECT_EQ(frames_until([&] { return common().transition_active; }), 100);
    EXPECT_EQ(shell().last_teleport(), teleport_target::dream_within_a_dream);
    // The prize arrives as the dreamer is taken out, and the banner has just gone.
    EXPECT_EQ(round.ending.victory_distance, 10);
    EXPECT_NEAR(round.ending.victory_alpha, 0, 1e-9);
}

TEST_F(bonus_round, a_loss_is_not_completed_and_plays_the_lament) {
    round_owner& round = owner();
    stats().player_name = "Moss";
    take_sounds();
    round.ending.settle(round, round_result::lost);
    EXPECT_EQ(round.ending.victory_text, "MOSS LOST!");
    EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::attempted);
    EXPECT_EQ(times_heard(snd::se_all_gameover), 1);
}

TEST_F(bonus_round, only_the_first_win_outside_an_endless_run_tells_of_the_machine_and_waits_to_type) {
    round_owner& round = owner();
    round_end::count_win(round, bonus_game::rac);
    ASSERT_EQ(world().count<ui_gui_rankuptext>(), 1);
    const ui_gui_rankuptext& told = *world().first<ui_gui_rankuptext>();
    EXPECT_EQ(told.rankup_text[0], "Race Against The Clock Minigame Unlocked! You can now select it");
    EXPECT_TRUE(told.timers.idle(0));

    // Of three wins the first shows the text, the second only counts and the third, in an endless
    // run, does neither: one text, a count of 2.
    round_end::count_win(round, bonus_game::rac);
    shell().dwad.endless_mode = true;
    round_end::count_win(round, bonus_game::rac);
    EXPECT_EQ(world().count<ui_gui_rankuptext>(), 1);
    EXPECT_EQ(data().progress.beat_game[bonus_game::rac], 2);
}

TEST_F(bonus_round, an_endless_race_forgets_its_round_before_the_iris_closes) {
    // Without a mark the map would be empty from the start, and the check below would prove
    // nothing.
    common().map_enemies.set_mark(rt::instance_id{7}, spawn_map::gone);
    round_end::leave(owner(), true);
    EXPECT_FALSE(common().dwad_active);
    EXPECT_TRUE(common().map_enemies.empty());
    EXPECT_TRUE(common().transition_active);
}

TEST(prize, the_roll_promises_four_clouds_four_kitties_and_five_ufos_in_thirteen) {
    std::map<steed, int> promised;
    // Rolls 0 to 3 give a cloud, 4 to 7 a kitty, 8 to 12 a ufo. Totals alone would miss shuffled
    // bands, so both sides of each border are checked too.
    for (int roll = 0; roll <= 12; ++roll) ++promised[prize_steed(roll)];
    EXPECT_EQ(promised, (std::map<steed, int>{{steed::cloud, 4}, {steed::ufo, 5}, {steed::kitty, 4}}));
    EXPECT_EQ(prize_steed(3), steed::cloud);
    EXPECT_EQ(prize_steed(4), steed::kitty);
    EXPECT_EQ(prize_steed(7), steed::kitty);
    EXPECT_EQ(prize_steed(8), steed::ufo);
}

TEST_F(bonus_round, the_record_box_shows_both_lines_and_nothing_when_both_are_empty) {
    owner().overlay = [this](rt::canvas& target) {
        draw_record_box(target, common(), "High Score: 3", "Current: 1", 1);
    };
    frames();
    EXPECT_TRUE(shows("High Score: 3\tCurrent: 1"));

    owner().overlay = [this](rt::canvas& target) { draw_record_box(target, common(), "", "", 1); };
    frames();
    EXPECT_FALSE(shows("Current"));
}

} // namespace
} // namespace nilo
