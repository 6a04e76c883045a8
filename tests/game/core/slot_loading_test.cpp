#include "game/core/file_formats.h"
#include "game/progression/rewards.h"
#include "playtest/driver.h"
#include "runtime/files/file_store.h"

#include <gtest/gtest.h>

namespace nilo {
namespace {

constexpr const char* save_file = "txt_sf_dat_save_0.sav";

class slot_loading_test : public ::testing::Test, public playtest::driver {};

// The items reach the disk before the save that follows them, so a game that ends between the two leaves a
// save that knows nothing of the newest item.
TEST_F(slot_loading_test, a_save_older_than_its_items_takes_what_is_owned_from_the_items) {
    play();
    game().files().flush();
    const std::string older_save = game().files().read(save_file).value();

    const item_record armour{.item_qualitytier = 4, .item_qualitylevel = 9, .item_statpotency = 0.5};
    data().items.equipment[item_kind::body].replace_equipped(armour);
    data().equipment.tier[item_kind::body] = armour.item_qualitytier;
    game().saves.save_items();
    mods_equipment(game());
    const records equipped = data();
    game().files().write(save_file, older_save);

    data().init_player();
    data().init_items();
    game().load_slot();
    EXPECT_EQ(data().equipment, equipped.equipment);
    EXPECT_EQ(data().stats.player_maxhp, equipped.stats.player_maxhp);
}

} // namespace
} // namespace nilo
