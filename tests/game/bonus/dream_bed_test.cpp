/*
 * Checks the bed that sends the dreamer into a bonus dream and takes him back: the floor cells it
 * lays, which of several beds stays, what a finished round leaves behind, and where the rooms
 * place it. The first five tests put beds into an empty room, set up the state the bed reads and
 * look at the outcome, while the last reads the room assets alone. A bed acts partly at creation
 * and partly in later frames, so the mission's outcome and prize have to be set before make_bed,
 * and the choice between spots shows after a frame.
 */
#include "game/bonus/dream_bed.h"
#include "game/mounts/parked_mount.h"
#include "game/player/hurt.h"
#include "game/presentation/music_box.h"
#include "ids/art_dwad.h"
#include "ids/sounds.h"
#include "runtime/world/properties.h"
#include "support/playing.h"

#include <array>
#include <optional>
#include <set>
#include <utility>

namespace nilo {
namespace {

using enum platform_tile_kind;

class dream_bed : public playing {
public:
    static constexpr double cell = 32;
    /// A bed whose feet stand one cell above the empty room's floor, on a row of open air.
    static constexpr rt::vec2 raised{1200, floor_y - cell - 16};
    /// One that stands on the floor itself.
    static constexpr rt::vec2 grounded{1600, floor_y - 16};

    dream_bed() { enter_empty_room(1000); }

    ao_all_dwadgate& make_bed(rt::vec2 at, int spawnpoint = 0) {
        // The spot number is written after create returns, so nothing the bed does at creation can
        // depend on it. Tests that care which bed stays let a frame pass first.
        auto& bed = world().create<ao_all_dwadgate>(at, 0);
        bed.spawnpoint = spawnpoint;
        return bed;
    }

    // Fetched anew at each call, because the tests change rooms and a kept reference could belong
    // to the room before.
    rt::tile_layer& tiles() { return world().room().tiles; }
    platform_tile_kind kind_at(rt::vec2 at) { return static_cast<platform_tile_kind>(tiles().at(at)); }
    /// The row under a bed's feet, from two cells left of it to two cells right of it.
    std::array<platform_tile_kind, 5> row_under(rt::vec2 bed) {
        std::array<platform_tile_kind, 5> row{};
        // Index 2 is the cell right under the bed. For a bed at x 1200 the samples lie at 1136,
        // 1168, 1200, 1232 and 1264, 16 below its position.
        for (int step = -2; step <= 2; ++step) row[step + 2] = kind_at(bed + rt::vec2{step * cell, 16});
        return row;
    }
};

TEST_F(dream_bed, its_floor_ramps_down_to_open_space_and_meets_a_floor_flat) {
    // The two outer cells are input, and the three between them are the bed's work. Solid or
    // one-way ground beyond makes that end solid, while open air or a slope gets a ramp. The last
    // row therefore reads one_way, solid, solid, solid, solid.
    struct beyond_case {
        platform_tile_kind left, right;
        platform_tile_kind left_end, right_end;
    };
    for (const beyond_case each :
         {beyond_case{empty, empty, slope_up, slope_down}, beyond_case{solid, empty, solid, slope_down},
          beyond_case{slope_down, slope_up, slope_up, slope_down},
          beyond_case{one_way, solid, solid, solid}}) {
        room(empty_room);
        // The outer cells must be in place before the bed is made, since they decide the shape of
        // its ends.
        tiles().set(raised + rt::vec2{-2 * cell, 16}, static_cast<std::uint8_t>(each.left));
        tiles().set(raised + rt::vec2{2 * cell, 16}, static_cast<std::uint8_t>(each.right));
        make_bed(raised);
        frames(2);
        EXPECT_EQ(row_under(raised),
                  (std::array{each.left, each.left_end, solid, each.right_end, each.right}))
            << static_cast<int>(each.left) << " " << static_cast<int>(each.right);
    }
}

TEST_F(dream_bed, only_the_bed_at_the_runs_spot_stays_and_the_others_give_back_their_cells) {
    shell().dwad.dwad_location = 1;
    // Spots 400 apart are more than twelve cells from one another, so the five-cell rows compared
    // below do not overlap. The kept bed and the grounded one share x 1600 but lie one row apart.
    const rt::vec2 third = raised + rt::vec2{-400, 0};
    make_bed(raised, 0);
    const ao_all_dwadgate& kept = make_bed(raised + rt::vec2{400, 0}, 1);
    make_bed(third, 2);
    make_bed(grounded, 0);
    // No frame has run yet, so the ramp proves that the cells are laid at creation. Without this
    // check the empty rows further down could also come from beds that never laid any.
    EXPECT_EQ(row_under(raised)[1], slope_up);
    frames();

    ASSERT_EQ(world().count<ao_all_dwadgate>(), 1);
    EXPECT_EQ(world().first<ao_all_dwadgate>(), &kept);
    EXPECT_EQ(row_under(kept.position())[2], solid);
    EXPECT_EQ(row_under(raised), (std::array{empty, empty, empty, empty, empty}));
    EXPECT_EQ(row_under(third), (std::array{empty, empty, empty, empty, empty}));
    // A bed that stood on the room's own floor leaves no hole in it.
    EXPECT_EQ(row_under(grounded), (std::array{solid, solid, solid, solid, solid}));
}

TEST_F(dream_bed, back_from_its_round_it_is_unmade_and_a_win_leaves_the_promised_steed_once) {
    // A prize number picks the steed, and the rise lifts it above the dreamer's position: prize 8
    // is the ufo, 14 higher than he is. The last row was not won, so it expects unmade beds but no
    // steed.
    struct prize_case {
        dwad_outcome mission;
        int prize;
        std::optional<std::string_view> steed;
        double rise = 0; ///< Of the steed over the dreamer.
    };
    for (const prize_case each : {prize_case{dwad_outcome::completed, 7, "pc_all_dummy_kitty", 0},
                                  prize_case{dwad_outcome::completed, 8, "pc_all_dummy_ufo", 14},
                                  prize_case{dwad_outcome::completed, 3, "pc_all_dummy_cloud", 11},
                                  prize_case{dwad_outcome::attempted, 5, std::nullopt}}) {
        SCOPED_TRACE(each.prize);
        common().map_pickups.clear();
        enter_empty_room(1000);
        shell().dwad.dwad_mission = each.mission;
        shell().dwad.dwad_prize = each.prize;
        // The room's three spots all have their beds before the check removes two.
        for (const int spot : {0, 1, 2}) make_bed(raised + rt::vec2{spot * 300.0, 0}, spot);

        // Looked at without running a frame: the beds have to be unmade and closed to interaction
        // as soon as they exist.
        for (const ao_all_dwadgate& bed : world().all<ao_all_dwadgate>()) {
            EXPECT_EQ(bed.sprite, spr::ao_all_bed_unmade);
            EXPECT_TRUE(bed.interaction_disabled);
        }
        // The outcome is used up by the beds that read it. Three beds were made after a win, and
        // going back to attempted goes with the single steed counted below.
        EXPECT_EQ(shell().dwad.dwad_mission, dwad_outcome::attempted);
        EXPECT_EQ(world().count<parked_mount>(), each.steed ? 1 : 0);
        if (!each.steed) continue;
        const rt::instance& steed = *world().first<parked_mount>();
        EXPECT_EQ(steed.kind().name, *each.steed);
        EXPECT_EQ(steed.position(), (player().position() - rt::vec2{0, each.rise}));
    }
}

TEST_F(dream_bed, sleeping_in_it_silences_the_dream_and_remembers_where_the_dreamer_lay) {
    make_bed(raised);
    frames();
    // Deliberately not the bed's own position, so the test can tell that the dreamer's place is
    // what gets remembered.
    player().move_to({1190, 700});
    player().face(-1);
    common().enemy_level = 12;
    play_music(world(), snd::bm_air_level);
    // Arming the action timer with one frame left skips the hold on up and goes straight to the
    // moment of falling asleep.
    world().first<ao_all_dwadgate>()->timers.arm(ao_interaction_parent::action_timer, 1);
    frames();

    const dwad_state& dwad = shell().dwad;
    EXPECT_TRUE(common().transition_active);
    EXPECT_EQ(shell().last_teleport(), teleport_target::dream_within_a_dream);
    EXPECT_EQ(dwad.dwad_pc_position, (rt::vec2{1190, 700}));
    EXPECT_EQ(dwad.dwad_pc_dir, -1);
    EXPECT_EQ(dwad.dwad_pc_room, empty_room);
    EXPECT_EQ(common().dwad_level, 12);
    EXPECT_FALSE(music_box(world()).current_bm);
    EXPECT_EQ(times_heard(snd::se_all_wakeup), 1);
}

TEST_F(dream_bed, a_dreamer_defeated_as_his_hold_on_it_completes_loses_his_life_and_does_not_sleep) {
    make_bed(raised);
    frames();
    player().move_to({1200, 690});
    hold(button::up);
    ASSERT_TRUE(until(
        [&] { return world().first<ao_all_dwadgate>()->timers.running(ao_all_dwadgate::action_timer); }, 60));
    // The blow takes the full health while the action timer is still running, so defeat and sleep
    // compete for the same transition. Game over has to win, and the dreamer ends at the
    // checkpoint with no bonus dream active.
    hurt_player(player(), stats().player_maxhp);
    release(button::up);
    frames();
    EXPECT_EQ(shell().last_teleport(), teleport_target::game_over);
    frames_until([&] { return !in(empty_room); }, 100);
    EXPECT_TRUE(in(common().room_checkpoint));
    EXPECT_FALSE(common().dwad_active);
}

// A spot near the edge of a room's core shows in the neighbour's margin too, as everything placed there does.
TEST_F(dream_bed, each_story_dream_keeps_a_bed_and_a_book_at_each_of_its_three_spots) {
    // Pairs of room name and spot number. Being sets, they show a missing or misplaced bed or
    // book, but not two of the same spot in one room.
    const std::set<std::pair<std::string, int>> beds{
        {"rm_air_b_01_00", 0}, {"rm_air_c_02_00", 0}, {"rm_air_c_02_00", 1}, {"rm_air_h_07_00", 2},
        {"rm_psy_a_00_04", 0}, {"rm_psy_b_01_04", 0}, {"rm_psy_i_06_02", 1}, {"rm_psy_j_06_01", 1},
        {"rm_psy_k_06_00", 2}, {"rm_psy_l_07_00", 2}};
    const std::set<std::pair<std::string, int>> books{
        {"rm_air_l_11_00", 0}, {"rm_air_d_03_00", 1}, {"rm_air_i_08_00", 2}, {"rm_air_j_09_00", 2},
        {"rm_psy_l_07_00", 0}, {"rm_psy_c_01_03", 1}, {"rm_psy_d_02_03", 1}, {"rm_psy_g_04_02", 2}};
    std::set<std::pair<std::string, int>> found_beds, found_books;
    for (const rt::room_asset& each : assets().all().rooms) {
        const rt::tile_layer tiles(each.tiles, each.columns);
        for (const rt::placement& placed : each.placements) {
            // A placement without a spot number becomes -1, which is in neither expected set, so
            // it fails the comparison.
            const int spot = rt::properties(placed.properties).integer("spawnpoint", -1);
            if (placed.kind == "ao_all_compendiumofdreams_spawner") found_books.emplace(each.name, spot);
            if (placed.kind != ao_all_dwadgate::class_kind.name) continue;
            found_beds.emplace(each.name, spot);
            SCOPED_TRACE(each.name);
            // Three cells across the bed need solid ground in the room data itself, before any bed
            // has laid its own. Above each of them the tiles are read at 1, 33 and 65 over the
            // feet, which makes three empty cells.
            for (const double across : {-cell, 0.0, cell}) {
                const rt::vec2 feet = placed.position + rt::vec2{across, 16};
                EXPECT_EQ(tiles.at(feet), rt::tile_layer::solid);
                // Room to stand beside it, as tall as the dreamer.
                for (double above = 1; above < 96; above += cell)
                    EXPECT_EQ(tiles.at(feet - rt::vec2{0, above}), 0) << across << " " << above;
            }
        }
    }
    EXPECT_EQ(found_beds, beds);
    EXPECT_EQ(found_books, books);
}

} // namespace
} // namespace nilo
