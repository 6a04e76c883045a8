/*
 * Plays rounds of the colosseum and checks its waves, bosses, records and rewards. The first tests
 * call the placing functions on their own with a seeded random source; the rest run the room,
 * where touching an emblem or calling `open` starts a cage, the cage sends enemies, and it counts
 * a wave as beaten once none are left to come or about. The cage takes its wave number from the
 * shared enemy difficulty when it is made, so that is set first. The cases that loop remove the
 * old cage before asking for another.
 */
#include "game/bonus/colosseum/bosses.h"
#include "game/bonus/colosseum/cage.h"
#include "game/core/enemy_scaling.h"
#include "game/enemies/air/boss/head.h"
#include "game/enemies/psy/boss/arena_head.h"
#include "game/enemies/psy/boss/head.h"
#include "game/player/hurt.h"
#include "game/player/stage.h"
#include "game/presentation/headline_banners.h"
#include "game/presentation/music_box.h"
#include "game/presentation/rankup_banner.h"
#include "game/progression/pickups/item_pickup.h"

#include <cmath>
#include <set>

namespace nilo::colosseum::testing {
namespace {

using nilo::testing::post;

TEST(colosseum_waves, enemies_come_down_in_a_column_well_clear_of_the_dreamer) {
    struct sides {
        double player_x;
        bool left;
        bool right;
    };
    // The fixed seed makes the draws the same on every run, so the checks on which sides were seen
    // cannot fail by chance.
    rt::random_source random(5);
    // 735 and 736, like 1631 and 1632, lie on either side of the point where the floor on one side
    // becomes too short to keep the clearance.
    for (const sides& each : {sides{500, false, true},
                              {735, false, true},
                              {736, true, true},
                              {1200, true, true},
                              {1631, true, true},
                              {1632, true, false},
                              {1880, true, false}}) {
        std::set<bool> seen_right;
        for (int draw = 0; draw < 200; ++draw) {
            const int x = draw_spawn_x(each.player_x, random);
            EXPECT_GE(x, floor_left);
            EXPECT_LE(x, floor_right);
            // Measured from the drawn x itself and not from the centre of its column, which can
            // lie up to 16 away.
            EXPECT_GE(std::abs(x - each.player_x), spawn_clearance) << each.player_x;
            seen_right.insert(x > each.player_x);
        }
        EXPECT_EQ(seen_right.contains(false), each.left) << each.player_x;
        EXPECT_EQ(seen_right.contains(true), each.right) << each.player_x;
    }
}

TEST(colosseum_waves, a_column_centre_is_16_past_a_multiple_of_32_between_496_and_1904) {
    std::set<int> centres;
    for (int x = floor_left; x <= floor_right; ++x) {
        const int centre = column_centre(x);
        EXPECT_EQ(centre % column_width, 16) << x;
        EXPECT_LE(std::abs(centre - x), 16) << x;
        centres.insert(centre);
    }
    // 496 is 15 * 32 + 16 and 1904 is 59 * 32 + 16, so the outermost columns are whole ones as
    // well.
    EXPECT_EQ(*centres.begin(), 496);
    EXPECT_EQ(*centres.rbegin(), 1904);
}

TEST(colosseum_bosses, the_howling_head_moves_on_to_any_other_column_and_row) {
    rt::random_source random(11);
    std::set<std::pair<double, double>> reached;
    for (int move = 0; move < 300; ++move) {
        // Each draw starts from the same anchor, not from the last result, so all of them choose
        // from the same set of points.
        const rt::vec2 next = psy::next_anchor(psy::arena_grid, {1044, 877}, random);
        EXPECT_NE(next.x, 1044);
        EXPECT_NE(next.y, 877);
        EXPECT_EQ(psy::snap_to(psy::arena_grid, next), next) << "always a grid point";
        reached.insert({next.x, next.y});
    }
    // Ten grid points share neither column nor row with the start, and 300 draws reach them all.
    EXPECT_EQ(reached.size(), 10U);
}

/// The dreamer in the colosseum, out of harm's way, inside a dream within a dream.
class arena : public playing {
protected:
    static constexpr double arena_floor = 1152;
    static constexpr double entry_x = 1186;

    // The flags come before the room is entered and the two frames after it, so that what the room
    // places is there to be removed. A cage left over would be handed out by `cage()` in place of
    // one made at the wanted difficulty. The long invulnerability keeps stray hits from ending a
    // round; a test that needs him to fall has to stop that timer.
    arena() {
        common().dwad_active = true;
        shell().dwad.dwad_mission = dwad_outcome::attempted;
        stand_at(entry_x);
        frames(2);
        // Each case makes its own cage and emblems where it wants them.
        for (const std::string_view placed : {"ao_con_cage", "ao_con_enemyemblem", "ao_con_bossemblem"})
            for (rt::instance& each : world().all(*world().kinds().find(placed))) each.remove();
        player().timers.arm(pc_all_nilo::invulnerable_timer, 1000000);
    }

    // Puts his last row one above the floor, so he stands on it and does not have to land first.
    void stand_at(double x) { room(rm::con_a_00_00, rt::vec2{x, arena_floor - 1 - player().body.bottom_bb}); }

    /// A cage made at the difficulty given.
    ao_con_cage& cage(int difficulty = 0) {
        // A cage that already exists is returned as it is and the difficulty passed is ignored. To
        // get one at another difficulty, remove the old one first.
        if (auto* made = world().first<ao_con_cage>()) return *made;
        common().enemy_difficulty = difficulty;
        return world().create<ao_con_cage>({entry_x - 300, arena_floor - 64}, 1300);
    }

    /// And whatever would bring on a boss.
    void clear_enemies() {
        for (rt::instance& each : world().all(damaging_enemies)) each.remove();
        for (std::size_t turn = 0; turn < arena_dreams().size(); ++turn)
            for (rt::instance& each : world().all(arena_boss(turn).kind)) each.remove();
    }
    /// Lets every enemy of the wave but the last come, and takes them all away.
    void beat_wave() {
        // Uses the cage in play, whatever its difficulty. Marking all spawns as sent comes before
        // the clearing, or the cage could send another enemy while the frames run. The wave number
        // is noted first because its change is the sign that the wave was counted as beaten.
        ao_con_cage& keeper = cage();
        const int wave = keeper.current_wave;
        keeper.current_spawns = keeper.size.total_spawns;
        clear_enemies();
        frames_until([&] { return keeper.current_wave != wave; }, 61);
    }

    int emblems() {
        return world().count(kind_named("ao_con_enemyemblem")) +
               world().count(kind_named("ao_con_bossemblem"));
    }

    // A post of a damaging kind stands in for a harmful projectile: the cage counts it against the
    // limit and waits for it to go.
    post& place_live(double dx) {
        return world().create<post>(player().position() + rt::vec2{dx, -200}, 900, damaging_enemies);
    }
};

TEST_F(arena, an_emblem_bobs_five_pixels_either_way_a_pixel_every_six_frames_down_first) {
    rt::instance& emblem = spawn("ao_con_enemyemblem", {entry_x + 600, arena_floor - 200});
    const double placed = emblem.y;
    std::set<double> heights;
    frames(6);
    EXPECT_EQ(emblem.y, placed + 1);
    // A full swing is 5 down, 10 up and 5 down again, 20 pixels at 6 frames each. That makes 120
    // frames, so 180 are sure to take in both ends.
    for (int frame = 0; frame < 6 * 30; ++frame) {
        frames(1);
        heights.insert(emblem.y - placed);
    }
    EXPECT_EQ(*heights.begin(), -5);
    EXPECT_EQ(*heights.rbegin(), 5);
}

TEST_F(arena, touching_an_emblem_takes_the_other_away_and_opens_the_round_it_names) {
    struct touch {
        std::string_view emblem;
        bool endless;
        std::string_view warning;
        bool bosses;
    };
    // Outside an endless run the warning names only the kind of round; in one it carries the wave
    // number, here the 6 that the cage is made with.
    for (const touch& each : {touch{"ao_con_enemyemblem", false, "DEFEAT THE ENEMY WAVE!", false},
                              {"ao_con_bossemblem", false, "DEFEAT THE BOSS WAVE!", true},
                              {"ao_con_enemyemblem", true, "ENEMY RUSH: WAVE 6!", false},
                              {"ao_con_bossemblem", true, "BOSS RUSH: WAVE 6!", true}}) {
        shell().dwad.endless_mode = each.endless;
        ao_con_cage& keeper = cage(6);
        // The other emblem is set well away from him, so that if it goes, it goes because its
        // partner was touched.
        spawn(each.bosses ? "ao_con_enemyemblem" : "ao_con_bossemblem", {entry_x + 600, arena_floor - 200});
        // Reading the count starts it anew, so the check below hears only the sound of this touch.
        times_heard(snd::se_all_rankup);
        spawn(each.emblem, player().position());
        frames(1);
        EXPECT_EQ(emblems(), 0) << each.emblem;
        EXPECT_EQ(times_heard(snd::se_all_rankup), 1);
        EXPECT_EQ(world().first<ui_gui_warningtext>()->warning_text, each.warning);
        EXPECT_TRUE(keeper.opened());
        EXPECT_EQ(keeper.boss_mode, each.bosses);
        // An enemy wave at difficulty 6 has 10 + 6 = 16 spawns, while a boss wave has one at any
        // difficulty tried here.
        EXPECT_EQ(keeper.size.total_spawns, each.bosses ? 1 : 16);
        // Without this the next pass would be given the cage already opened, and `first` could
        // find the old warning.
        keeper.remove();
        for (rt::instance& warning : world().all<ui_gui_warningtext>()) warning.remove();
    }
}

TEST_F(arena, an_emblem_touched_without_a_cage_only_goes_with_the_other) {
    spawn("ao_con_bossemblem", {entry_x + 600, arena_floor - 200});
    spawn("ao_con_enemyemblem", player().position());
    frames(1);
    EXPECT_EQ(emblems(), 0);
    EXPECT_EQ(times_heard(snd::se_all_rankup), 1);
    EXPECT_EQ(world().count<ui_gui_warningtext>(), 0);
}

TEST_F(arena, a_first_wave_grows_with_the_difficulty_up_to_30_enemies_under_a_limit_of_10) {
    struct wave {
        int difficulty;
        int total;
        int at_once;
    };
    // The total is 10 plus the difficulty, the limit 2 plus the difficulty: 8 gives 18 and 10. At
    // 20 the total reaches its cap of 30, so 25 still gives 30 and not 35.
    for (const wave& each : {wave{0, 10, 2}, {8, 18, 10}, {20, 30, 10}, {25, 30, 10}}) {
        const ao_con_cage& made = cage(each.difficulty);
        EXPECT_EQ(made.current_wave, each.difficulty);
        EXPECT_EQ(made.size.total_spawns, each.total) << each.difficulty;
        EXPECT_EQ(made.size.max_spawns, each.at_once) << each.difficulty;
        world().first<ao_con_cage>()->remove();
    }
    EXPECT_EQ(common().dwad_last, 0) << "the next run draws another round";
}

TEST_F(arena, anything_harmful_holds_back_a_spawn_which_comes_later_and_keeps_the_wave_uncleared) {
    ao_con_cage& keeper = cage();
    place_live(-400);
    place_live(400); // two projectiles: the first wave's limit
    keeper.open(false);
    // Far longer than the 61 frames within which a spawn comes once there is room, so a missing
    // spawn here is one held back.
    frames(200);
    EXPECT_EQ(keeper.current_spawns, 0);

    world().first<post>()->remove();
    EXPECT_LE(frames_until([&] { return keeper.current_spawns == 1; }, 61), 61);
    // Taking 16 off a column's centre has to leave a multiple of 32; 496, for one, leaves 480.
    EXPECT_EQ(keeper.spawn_x - 16, std::floor(keeper.spawn_x / 32) * 32) << "in a column's middle";
    EXPECT_EQ(world().count(large_enemies), 1);
    frames(130);
    EXPECT_EQ(keeper.current_spawns, 1) << "one projectile and one enemy fill the limit";

    // With nothing left to come and the enemies gone, the remaining projectile is all that keeps
    // the wave from being beaten.
    keeper.current_spawns = keeper.size.total_spawns;
    for (rt::instance& each : world().all(large_enemies)) each.remove();
    frames(200);
    EXPECT_EQ(keeper.current_wave, 0) << "a projectile is still about";
    world().first<post>()->remove();
    EXPECT_LE(frames_until([&] { return keeper.current_wave == 1; }, 61), 61);
}

TEST_F(arena, the_wave_box_counts_enemies_to_come_and_about) {
    ao_con_cage& keeper = cage(3);
    common().enemy_level = 7;
    keeper.open(false);
    // The spawn and the box text need not fall in the same frame, so one more frame is run before
    // the text is read.
    frames_until([&] { return keeper.current_spawns == 1; });
    frames(1);
    // Wave 3 has 10 + 3 = 13 enemies: 12 to come and 1 about still make 13. Once that one is
    // removed, only the 12 to come are left.
    EXPECT_EQ(keeper.arena_text, "3: Lv.7, 13/13") << "one fewer to come, one more about";
    EXPECT_EQ(keeper.arena_record, "Highest Wave: 0");
    EXPECT_TRUE(shows("Highest Wave: 0") && shows("3: Lv.7, 13/13"));

    world().first(large_enemies)->remove();
    frames(1);
    EXPECT_EQ(keeper.arena_monsters, 12);
    EXPECT_GT(keeper.text_alpha, 0);
    show_warning(world(), "HOLD ON");
    // Read after the warning is up but before a frame has run, so the comparison sees only what
    // that frame takes off.
    const double shown = keeper.text_alpha;
    frames(1);
    EXPECT_LT(keeper.text_alpha, shown) << "the box makes way for a warning";
}

TEST_F(arena, the_first_wave_beaten_outside_an_endless_run_wins_the_round) {
    stats().player_name = "Nilo";
    for (const bool bosses : {false, true}) {
        ao_con_cage& keeper = cage(2);
        keeper.open(bosses);
        frames(1);
        beat_wave();
        // The name is put in capitals for the banner; the record holds "Nilo".
        EXPECT_EQ(keeper.round.victory_text, "NILO WINS!");
        frames(1);
        EXPECT_TRUE(shows("NILO WINS!") && !shows("Highest Wave")) << "the banner, in place of the wave box";
        EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::completed);
        EXPECT_FALSE(keeper.opened()) << "no second wave";
        EXPECT_EQ(keeper.image_index, 1);
        world().first<ao_con_cage>()->remove();
        // The outcome is shared by both rounds, so without the reset the second would find it
        // completed before it had won anything.
        shell().dwad.dwad_mission = dwad_outcome::attempted;
    }
    // Both wins count, the enemy round and the boss round, though only the first of them brings
    // the unlock banner.
    EXPECT_EQ(data().progress.beat_game[bonus_game::con], 2);
    EXPECT_EQ(world().count<ui_gui_rankuptext>(), 1) << "the unlock is told only for the first win";
}

// His last shot may fell the last of the wave under the closing iris; the round is lost all the same.
TEST_F(arena, a_wave_emptied_after_the_dreamer_falls_wins_nothing) {
    ao_con_cage& keeper = cage();
    keeper.open(false);
    frames(1);
    // The fixture made him invulnerable, so this has to go before the blow of his full health can
    // fell him.
    player().timers.stop(pc_all_nilo::invulnerable_timer);
    hurt_player(player(), stats().player_maxhp);
    // Done by hand and not through `beat_wave`, which waits for the wave number to change; here it
    // must stay as it is.
    keeper.current_spawns = keeper.size.total_spawns;
    clear_enemies();
    // Long enough for the cage to count a beaten wave, as in `beat_wave`, and short of the black.
    constexpr int counting_frames = 61;
    frames(counting_frames);
    // Shows that he did fall and that the iris is still closing, so the checks below describe the
    // moment they are meant for.
    ASSERT_TRUE(shell().iris_closing());
    EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::attempted);
    EXPECT_EQ(data().progress.beat_game[bonus_game::con], 0);
    EXPECT_EQ(keeper.current_wave, 0);
}

TEST_F(arena, a_won_round_takes_the_dreamer_back_out_200_frames_later) {
    ao_con_cage& keeper = cage();
    keeper.open(false);
    beat_wave();
    // `beat_wave` returns in the frame that counts the wave as beaten, so the 200 run from there.
    // The bound of 250 leaves room for a late exit to show up as a wrong number.
    EXPECT_EQ(frames_until([&] { return common().transition_active; }, 250), 200);
    EXPECT_EQ(shell().last_teleport(), teleport_target::dream_within_a_dream);
    EXPECT_EQ(keeper.prize_alpha, 0) << "the prize beside the cage has faded";
}

TEST_F(arena, a_record_is_kept_only_when_the_wave_beats_it) {
    struct round {
        bool bosses;
        int stored;
        int difficulty;
        int kept;
    };
    // The wave beaten is the difficulty itself. A stored 0 rises to 5 and 3 to 4, while 7 stays
    // above a beaten 5; an equal record stays, and beating wave 0 leaves a 0.
    for (const round& each :
         {round{false, 0, 5, 5}, {false, 7, 5, 7}, {false, 5, 5, 5}, {true, 3, 4, 4}, {true, 0, 0, 0}}) {
        progress_record& progress = data().progress;
        int& record = each.bosses ? progress.record_conboss : progress.record_conenemy;
        // Both records are set to 9 first and the one in play is then overwritten through the
        // reference. The other order would lose the stored value.
        progress.record_conboss = progress.record_conenemy = 9;
        record = each.stored;
        ao_con_cage& keeper = cage(each.difficulty);
        keeper.open(each.bosses);
        frames(1);
        beat_wave();
        EXPECT_EQ(record, each.kept) << each.stored << " " << each.difficulty;
        EXPECT_EQ((each.bosses ? progress.record_conenemy : progress.record_conboss), 9) << "the other stays";
        world().first<ao_con_cage>()->remove();
    }
}

TEST_F(arena, a_beaten_wave_raises_the_difficulty_and_unlocks_it_unless_in_nightmare) {
    struct slot {
        bool nightmare;
        int unlocked;
        int kept;
    };
    // Beating wave 5 unlocks 5 and not the 6 that comes next: 2 rises to 5, while 7 is already
    // higher and stays. In nightmare the 2 is left alone, yet the difficulty and level below still
    // go up.
    for (const slot& each : {slot{false, 2, 5}, {false, 7, 7}, {true, 2, 2}}) {
        stats().difficulty_nightmare = each.nightmare;
        stats().difficulty_unlocked = each.unlocked;
        // Set again for each pass, since every beaten wave adds one to it.
        common().enemy_level = 4;
        cage(5).open(false);
        beat_wave();
        EXPECT_EQ(stats().difficulty_unlocked, each.kept);
        EXPECT_EQ(common().enemy_difficulty, 6);
        EXPECT_EQ(common().enemy_level, 5);
        // Growth and reward have to match the new difficulty, so they are compared with the values
        // for 6 and not with those for the wave just beaten.
        EXPECT_EQ(common().enemy_growth, growth_at(6));
        EXPECT_EQ(common().base_ratexp, reward_at(6));
        world().first<ao_con_cage>()->remove();
    }
}

TEST_F(arena, an_endless_run_warns_of_each_wave_and_sends_a_larger_one) {
    shell().dwad.endless_mode = true;
    ao_con_cage& keeper = cage(4);
    // The picture tells the states apart: 2 for an endless run, 1 for a round that was won.
    EXPECT_EQ(keeper.image_index, 2);
    keeper.open(false);
    beat_wave();
    EXPECT_EQ(keeper.round.victory_text, "");
    EXPECT_EQ(keeper.current_wave, 5);
    // The count starts again from 0 for the new wave. `beat_wave` had pushed it up to the old
    // total, and left there it would make wave 5 look fully sent.
    EXPECT_EQ(keeper.current_spawns, 0);
    // Wave 5 follows the same sums as a first wave: 10 + 5 enemies, 2 + 5 at once.
    EXPECT_EQ(keeper.size.total_spawns, 15);
    EXPECT_EQ(keeper.size.max_spawns, 7);
    EXPECT_EQ(world().first<ui_gui_warningtext>()->warning_text, "ENEMY RUSH: WAVE 5!");
    EXPECT_LE(frames_until([&] { return keeper.current_spawns == 1; }, 61), 61);
}

TEST_F(arena, an_endless_boss_run_brings_the_two_bosses_by_turns) {
    shell().dwad.endless_mode = true;
    ao_con_cage& keeper = cage(3);
    keeper.open(true);
    // Waits for the arrival of one boss, notes which it is and beats the wave before the head has
    // to be fought. Its answer is true for the boss in row 0, which comes on even waves; the run
    // starts at 3, so row 1 is first.
    const auto next_boss = [&] {
        frames_until(
            [&] {
                return world().count<boss_arrival>(arena_boss(0).kind) +
                           world().count<boss_arrival>(arena_boss(1).kind) ==
                       1;
            },
            61);
        // Read before `beat_wave`, which removes the arrival.
        const bool clown = world().count<boss_arrival>(arena_boss(0).kind) == 1;
        beat_wave();
        return clown;
    };
    EXPECT_FALSE(next_boss()) << "an odd wave: the howling head";
    EXPECT_TRUE(next_boss());
    EXPECT_FALSE(next_boss());
    EXPECT_EQ(keeper.size.total_spawns, 1) << "one boss a wave";
}

TEST_F(arena, each_boss_rises_without_a_show_and_fights_once_its_bar_is_full) {
    for (std::size_t turn = 0; turn < arena_dreams().size(); ++turn) {
        const boss_arrival_row& row = arena_boss(turn);
        const rt::sound_id music = music_box(world()).current_bm;
        times_heard(snd::se_all_bosshealing);
        world().create(row.kind, {0, 0}, 0);
        // The head is there after a single frame, while the arrival stays on until the bar is
        // full.
        EXPECT_EQ(frames_until([&] { return world().count(*row.head) == 1; }), 1);
        auto* const risen = world().first<boss_head>(*row.head);
        ASSERT_NE(risen, nullptr) << turn;
        auto& head = *risen;
        // The arrival was made at 0, 0, yet the head appears at the entry's x and 1462 - 1152 =
        // 310 below the floor, from where it rises.
        EXPECT_EQ(head.position(), (rt::vec2{entry_x, 1462}));
        EXPECT_EQ(shell().boss.boss_name, row.name);
        EXPECT_EQ(frames_until([&] { return world().count(row.kind) == 0; }), 306);
        EXPECT_EQ(head.boss_setup, boss_phase::fight);
        EXPECT_EQ(times_heard(snd::se_all_bosshealing), 50);
        EXPECT_EQ(music_box(world()).current_bm, music) << "the arena's music plays on";
        // The air boss can be hit as soon as the fight starts. The other needs some frames more,
        // so it is given up to 200.
        if (row.head == &air::ao_air_boss_head::class_kind) {
            EXPECT_TRUE(head.attackable);
        } else {
            frames_until([&] { return head.attackable; }, 200);
        }
        // A head left behind would be counted together with the next one.
        for (rt::instance& each : world().all(damaging_enemies)) each.remove();
    }
}

TEST_F(arena, the_howling_head_first_hovers_over_the_column_and_row_nearest_the_dreamer) {
    // 624 is 140 away from both 484 and 764, and the tie goes to the right; one pixel less and 484
    // is nearer.
    for (const auto& [player_x, column] : {std::pair{1500.0, 1604.0}, {623.0, 484.0}, {624.0, 764.0}}) {
        player().x = player_x;
        const auto& head = *rt::instance_cast<psy::ao_psy_boss_head>(
            world().create(psy::howling_head_kind, {player_x, 1462}, boss_head::standing_depth));
        EXPECT_EQ(head.target, (rt::vec2{column, 952})) << player_x;
        for (rt::instance& each : world().all(damaging_enemies)) each.remove();
    }
}

TEST_F(arena, a_boss_wave_is_beaten_only_once_the_fallen_head_is_gone) {
    stats().difficulty_unlocked = 1;
    // The story run that led here was under way: half its mission done, its clock running.
    common().mission_completion = 50;
    common().dream_sync = 300;
    // A copy taken before the fight, so that later changes to the progress show up against it.
    const progress_record story = data().progress;
    const rt::sound_id music = music_box(world()).current_bm;
    ao_con_cage& keeper = cage(1);
    keeper.open(true);
    frames_until([&] { return world().count(psy::howling_head_kind) == 1; }, 61);
    auto* const risen = world().first<psy::ao_psy_boss_head>(psy::howling_head_kind);
    ASSERT_NE(risen, nullptr) << "the first boss wave brings the howling head";
    auto& head = *risen;
    // The kill waits until the head can be hit, so it falls as it would in a real fight and not
    // during its rise.
    frames_until([&] { return head.attackable; }, 1000);
    const int level = stats().player_level;
    head.kill();

    // The ids are gathered in every frame of the fall, so an item that is picked up or gone before
    // the head still counts, and one that lies there for long counts once.
    std::set<rt::instance_id> items;
    const int frames_to_removal = frames_until(
        [&] {
            for (const item_pickup_row& row : item_pickups)
                for (const rt::instance& each : world().all(row.kind)) items.insert(each.id());
            return world().count(psy::howling_head_kind) == 0;
        },
        700);
    // The head takes at least 600 frames to go, about ten times what the cage needs to count a
    // beaten wave, so a wave number still at 1 means that the sinking head held it back.
    EXPECT_GE(frames_to_removal, 600);
    EXPECT_EQ(keeper.current_wave, 1) << "not beaten while it sank";
    EXPECT_EQ(items.size(), 1U) << "one item, and none that a rescue would add";
    EXPECT_GT(stats().player_level, level) << "its experience";
    EXPECT_EQ(stats().player_stars, 100) << "its stars";
    EXPECT_EQ(common().mission_completion, 50);
    EXPECT_EQ(data().progress.beat_stage, story.beat_stage) << "its fall is no story win";
    EXPECT_EQ(data().progress.story_unlocked, story.story_unlocked);
    EXPECT_EQ(data().progress.record_time, story.record_time);
    EXPECT_EQ(stats().difficulty_unlocked, 1);
    EXPECT_EQ(music_box(world()).current_bm, music);
    // Whatever harmful thing is left after the head holds the wave back too, so it has to be gone
    // before the 61 frames are counted.
    frames_until([&] { return world().count(damaging_enemies) == 0; }, 200);
    EXPECT_LE(frames_until([&] { return keeper.current_wave == 2; }, 61), 61);
}

} // namespace
} // namespace nilo::colosseum::testing
