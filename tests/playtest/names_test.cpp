/*
 * Starts the real game through a driver and checks that names used by scripts still lead to
 * something. The first test reads values by name and compares them as shown text. The second
 * spawns an object and watches the count of a family it belongs to, which tests the class name and
 * the family name together.
 */
#include "playtest/driver.h"
#include "playtest/values.h"

#include <gtest/gtest.h>

#include <string>

// Scripts kept outside the project name records, classes, rooms, sounds and tracks by the game's own names,
// so a rename here breaks them silently. These are the names they lean on most.
namespace {

double counted(playtest::driver& game, const std::string& family) {
    // Expects the count to exist and to be a number: a value of another type makes `std::get`
    // throw.
    return std::get<double>(*playtest::read_value(game, "count." + family));
}

TEST(names, a_field_of_each_record_the_room_and_its_track) {
    playtest::driver game;
    game.play();
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"controls_struct.con_kb_selectjump", "78"},
        {"gameplay_struct.game_filecurrent", "0"},
        {"volume_struct.vol_bm", "0.5"},
        {"window_struct.win_alpha", "0.4"},
        {"concepts_struct.active_slot", "phy_emptiness"},
        {"equipment_struct.bonus_invulntime", "90"},
        {"progress_struct.story_unlocked", "2"},
        {"stats_struct.player_title", "DREAMLESS"},
        {"thoughts_struct.cost_aerial", "140"},
        {"items_struct.emptiness_unviewed", "0"},
        {"npc_struct.target_name", ""},
        {"common_struct.dream_current", "The Between Dream"},
        {"common_struct.room_checkpoint", "3"},
        {"room", "rm_bed_a_00_00"},
        {"music", "67"},
        {"count.pc_all_nilo", "1"},
    };
    // Both the name and the starting value are pinned, so a changed default fails here as a rename
    // does.
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(playtest::shown(playtest::read_value(game, value)), shown) << value;

    // A sound's name can be read while it plays, so a jump is made first.
    game.press(nilo::button::a);
    EXPECT_NE(playtest::shown(playtest::read_value(game, "sounds")).find("snd_se_all_jumping"),
              std::string::npos);
}

TEST(names, a_class_is_counted_with_the_families_it_belongs_to) {
    playtest::driver game;
    game.play();
    const struct {
        const char* member;
        const char* family;
        int added;
    } cases[] = {
        {"ao_air_killerclown_untracked", "ao_largeenemy_parent", 1},
        {"ao_air_boss_head", "ao_largeenemy_parent", 1},
        {"ao_all_crate_tracked", "ao_damagingenemy_parent", 1},
        {"ao_all_star_combat_untracked", "ao_pickup_parent", 1},
        {"ao_all_pitfall", "ao_trap_parent", 1},
        {"ao_all_phasingblock_a", "ao_platform_parent", 1},
        {"ao_all_phasingblock_b", "ao_platform_parent", 0}, // The faded phase is no ground.
        {"ao_bed_brom", "ao_interaction_parent", 1},
        {"pa_phy_emptiness_level_0", "pa_parent", 1},
    };
    for (const auto& [member, family, added] : cases) {
        // Counted afresh for each case, because the room and the earlier spawns may already have
        // members in the family. Only the difference matters.
        const double before = counted(game, family);
        game.spawn(member, {900, 500});
        EXPECT_EQ(counted(game, family), before + added) << member << " in " << family;
    }
}

} // namespace
