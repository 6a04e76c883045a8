/*
 * Starts the prologue under different player names and checks which room and which records the new
 * game begins with.
 */
#include "game/player/stage.h"

namespace nilo::testing {
namespace {

class first_room : public stage {
protected:
    // The name and story state are set before the player is replaced, so that the new player
    // object starts with them already in place. Two frames later the current room shows where it
    // was sent.
    rt::room_id begin_prologue_as(const char* name) {
        stats().player_name = name;
        data().progress.story_unlocked = 1;
        player().remove();
        spawn("pc_all_player_instance", {});
        frames(2);
        return world().room().id();
    }
};

TEST_F(first_room, an_ordinary_name_starts_the_tutorial) {
    // The same name with a capital leads to the hub, so the comparison heeds case.
    EXPECT_EQ(begin_prologue_as("quorbel"), rm::tut_a_00_00);
}

TEST_F(first_room, quorbel_starts_in_the_hub_with_everything_saved) {
    EXPECT_EQ(begin_prologue_as("Quorbel"), rm::bed_a_00_00);
    // Loading the slot again makes the checks below read what was saved, not just what was left in
    // memory.
    game().load_slot();
    const records& all = data();
    EXPECT_FALSE(all.progress.in_prologue());
    EXPECT_EQ(all.stats.player_stars, 9'999'999);
    EXPECT_EQ(all.thoughts.cost[thought::aerial], -1);
    EXPECT_EQ(all.items.equipment[item_kind::wind].size(), 1);
    EXPECT_EQ(count("ui_gui_rankuptext"), 1);
}

TEST_F(first_room, tavenhol_starts_a_nightmare_with_a_sword) {
    EXPECT_EQ(begin_prologue_as("Tavenhol"), rm::bed_a_00_00);
    EXPECT_TRUE(stats().difficulty_nightmare);
    EXPECT_TRUE(data().gameplay.game_victoryachieved);
    EXPECT_EQ(data().equipment.tier[item_kind::swords], 1);
}

} // namespace
} // namespace nilo::testing
