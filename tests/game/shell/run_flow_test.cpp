/*
 * Follows a run through the shell's teleports: waking, defeat, victory, the portal and the dream
 * within a dream. A request starts an iris that closes before the room changes and then opens
 * again, so the tests step frames to look at the game before, at and after that change. Lives,
 * health, checkpoint and clocks are set beforehand, because they decide where the dreamer arrives
 * and what is restored.
 */
#include "game/player/hurt.h"
#include "game/presentation/music_box.h"
#include "game/shell/dialog/conversation.h"
#include "ids/sounds.h"
#include "support/playing.h"

#include <set>

namespace nilo {
namespace {

class teleports : public playing {
public:
    // Requests a teleport and runs it to its end, for tests that care about the outcome and not
    // about the frames between.
    void go_through(teleport_target target) {
        shell().request_teleport(target);
        finish_transition();
    }
};

TEST_F(teleports, the_iris_performs_on_its_88th_frame_and_gives_control_back_41_later) {
    enter_empty_room();
    stats().player_lives = 1;
    common().dream_sync = 100;
    shell().request_teleport(teleport_target::game_victory);
    frames(50);
    EXPECT_TRUE(common().enemy_paused);
    EXPECT_TRUE(shows("Saving"));
    // A request while the iris is closing changes the destination without restarting the count, so
    // 38 of the 88 frames remain and he wakes in bed instead of seeing the results.
    shell().request_teleport(teleport_target::wake_up);

    EXPECT_EQ(frames_until([&] { return !in(empty_room); }), 88 - 50);
    EXPECT_TRUE(in(rm::bed_a_00_00));
    EXPECT_EQ(stats().player_lives, 3);
    EXPECT_EQ(common().dream_sync, 0);
    EXPECT_EQ(finish_transition(), 41);
    EXPECT_FALSE(common().enemy_paused);
}

TEST_F(teleports, a_request_while_the_iris_opens_is_not_lost) {
    // Ten frames in, control has not yet come back; at 55 the 41 frames until then are over.
    // Refilled health shows in both cases that the second teleport was carried out.
    for (const int frames_into_opening : {10, 55}) {
        frames(100);
        shell().request_teleport(teleport_target::wake_up);
        frames(88 + frames_into_opening);
        stats().player_currenthp = 0;
        go_through(teleport_target::game_over);
        EXPECT_EQ(stats().player_currenthp, stats().player_maxhp) << frames_into_opening;
    }
}

TEST_F(teleports, a_defeat_costs_a_life_and_brings_back_only_the_enemies) {
    // A defeat takes one life. At the bed the count is then raised to at least three, so 2 becomes
    // 3 but 5 becomes 4. At another checkpoint 2 simply becomes 1, and with none left the run ends
    // in rm::gui_g_00_00 with three again.
    const struct {
        rt::room_id checkpoint;
        int lives, lives_after;
        rt::room_id arrival;
    } cases[] = {{rm::bed_a_00_00, 2, 3, rm::bed_a_00_00},
                 {rm::bed_a_00_00, 5, 4, rm::bed_a_00_00},
                 {empty_room, 2, 1, empty_room},
                 {empty_room, 0, 3, rm::gui_g_00_00}};
    for (const auto& each : cases) {
        enter_empty_room();
        common().room_checkpoint = each.checkpoint;
        common().map_enemies.set_value("slain", spawn_map::gone);
        common().map_pickups.set_value("taken", spawn_map::gone);
        stats().player_lives = each.lives;
        shell().request_teleport(teleport_target::game_over);
        // Still short of the 88th frame, so the saving notice is looked for while the iris closes.
        frames(40);
        EXPECT_EQ(shows("Saving"), each.checkpoint == rm::bed_a_00_00);
        finish_transition();

        EXPECT_TRUE(in(each.arrival));
        EXPECT_EQ(stats().player_lives, each.lives_after);
        // What becomes of the maps matters for a return to the checkpoint in the dream, which is
        // the third case alone.
        if (each.arrival != empty_room) continue;
        EXPECT_FALSE(common().map_enemies.value("slain"));
        EXPECT_TRUE(common().map_pickups.value("taken"));
    }
    EXPECT_EQ(stats().player_score, 0);
}

TEST_F(teleports, a_dreamer_saved_as_he_falls_gets_up_with_his_health_at_the_next_load) {
    enter_empty_room();
    stats().difficulty_nightmare = true;
    music_box(world()).timers.arm(0, 20); // The nightmare clock, which saves whatever is going on.
    // Far more damage than any health he could have, so he falls at once and the clock saves about
    // 20 frames later with his health at zero.
    hurt_player(player(), 1e6);
    frames(40);
    ASSERT_TRUE(common().transition_active) << "the iris is still closing";
    ASSERT_EQ(stats().player_currenthp, 0);

    // He leaves before the iris has closed, and the next start reads the slot that the clock saved.
    game().load_slot();
    EXPECT_EQ(stats().player_currenthp, stats().player_maxhp);
    // Without this, the comparison above would also hold if both values were zero.
    EXPECT_GT(stats().player_maxhp, 0);
}

TEST_F(teleports, the_portal_starts_a_fresh_run_with_another_minigame_than_the_last) {
    std::set<bonus_game> rolled;
    // Twelve runs make it very likely that both permitted games turn up. The last game is set
    // again before each roll, so each one has to avoid the same game.
    for (int run = 0; run < 12; ++run) {
        enter_empty_room();
        common().dwad_last = index_of(bonus_game::rac);
        common().damage_taken = 4;
        shell().request_teleport(teleport_target::dream_world_portal);
        // The portal ends on the frame that performs it: the 41 opening frames are absent and the
        // alpha stays at 1.
        EXPECT_EQ(finish_transition(), 88);
        rolled.insert(shell().dwad.dwad_game);
    }
    EXPECT_TRUE(in(rm::bed_c_00_02));
    EXPECT_EQ(common().damage_taken, 0);
    EXPECT_EQ(common().transition_alpha, 1);
    EXPECT_EQ(rolled, (std::set{bonus_game::con, bonus_game::qvt}));
}

TEST_F(teleports, a_dream_within_a_dream_stops_the_clocks_and_returns_to_its_bed) {
    constexpr rt::vec2 bed{1000, 600};
    constexpr rt::room_id bed_room = rm::air_c_02_00;
    shell().dwad = {
        .dwad_game = bonus_game::rac, .dwad_pc_position = bed, .dwad_pc_dir = -1, .dwad_pc_room = bed_room};
    common().dwad_level = 7;
    go_through(teleport_target::dream_within_a_dream);
    EXPECT_TRUE(in(rm::rac_a_00_00));
    EXPECT_EQ(common().enemy_level, 7);
    EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::attempted);

    common().dream_sync = 5;
    frames(10);
    EXPECT_EQ(common().dream_sync, 5);

    shell().talk().end(); // The rival's greeting.
    // The same target leads in or out, depending on whether he is already inside the inner dream.
    shell().request_teleport(teleport_target::dream_within_a_dream);
    frames_until([&] { return in(bed_room); });
    EXPECT_EQ(player().position(), bed);
    EXPECT_EQ(player().anim_dir, -1);
}

TEST_F(teleports, waking_in_the_prologue_starts_it_over) {
    // With the story at this point, waking leads to the start of the prologue instead of the bed,
    // and health and stars go back to their starting values.
    data().progress.story_unlocked = 1;
    stats().player_stars = 30;
    stats().player_currenthp = 50;
    go_through(teleport_target::wake_up);
    EXPECT_TRUE(in(rm::tut_a_00_00));
    EXPECT_EQ(stats().player_currenthp, 5);
    EXPECT_EQ(stats().player_stars, 0);
}

TEST_F(teleports, the_results_count_up_stage_by_stage_once_the_fade_is_over) {
    enter_empty_room();
    common().damage_taken = 3;
    common().star_collected = 250;
    go_through(teleport_target::game_victory);
    EXPECT_EQ(world().camera().size, (rt::vec2{680, 540}));

    // Fifteen ticks for the grade of no deaths and twenty-five for the stars; then one for each second of the
    // time.
    frames_until([&] { return shows("DREAMER"); });
    EXPECT_EQ(times_heard(snd::se_all_experience), 15 + 25 + static_cast<int>(common().dream_seconds));
    EXPECT_TRUE(shows("SELF-CONFIDENCE: 29%"));
}

TEST_F(teleports, the_rescue_timer_runs_out_once) {
    enter_empty_room();
    // Half a second is 30 frames, so the 60 below run well past zero and would reveal a second
    // announcement.
    common().dream_sync = 0.5;
    frames(1);
    EXPECT_TRUE(shows("0:00"));
    frames(60);
    EXPECT_EQ(common().dream_sync, 0);
    EXPECT_FALSE(shows("0:00"));
    EXPECT_EQ(world().count(kind_named("ui_gui_rankuptext")), 1);
}

} // namespace
} // namespace nilo
