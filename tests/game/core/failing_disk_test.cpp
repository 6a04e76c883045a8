/*
 * Plays the real game on a small disk that is full, read-only or nearly full, and checks that
 * failed saves neither stop play nor damage what is stored. The game writes through a file store
 * that keeps the newest bytes in memory while the disk lags behind, so the tests compare two
 * views: what the store reads back and what lies in the folder. Once the disk works again, a
 * single further save must bring the two together.
 */
#include "game/core/file_formats.h"
#include "game/player/player.h"
#include "ids/rooms.h"
#include "playtest/driver.h"
#include "runtime/files/disk.h"
#include "runtime/files/file_store.h"
#include "support/small_disk.h"

#include <gmock/gmock.h>

#include <map>

namespace nilo {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

enum class failure { full, read_only };

/// Every file but the filler, by its path in the folder.
std::map<std::string, std::string> files_in(const fs::path& folder) {
    // A file that cannot be read is entered as a question mark, so it still shows up as a
    // difference instead of vanishing from the map.
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != small_disk::filler_name)
            found[fs::relative(entry.path(), folder).string()] = rt::disk::read(entry.path()).value_or("?");
    return found;
}

/// A game whose data folder is a small disk.
class on_small_disk : public playtest::driver {
protected:
    /// What the player would see as message boxes.
    std::vector<std::string> notices() {
        // Saves may still be waiting to be written, and a failure is known only once they are
        // tried. Without the flush a notice could turn up in a later check.
        game().files().flush();
        return game().files().take_notices();
    }

    small_disk disk;
};

class failing_disk_test : public ::testing::TestWithParam<failure>, public on_small_disk {
protected:
    void fail() { GetParam() == failure::full ? disk.fill() : disk.set_read_only(true); }
    void mend() { GetParam() == failure::full ? disk.empty() : disk.set_read_only(false); }
};

class nearly_full_disk_test : public ::testing::Test, public on_small_disk {};

TEST_P(failing_disk_test, keeps_the_old_files_tells_the_player_once_and_plays_on) {
    if (!disk.why_not().empty()) GTEST_SKIP() << disk.why_not();
    // The folder must be set before play starts, so that the game's first files already land on
    // the small disk.
    user_folder = disk.path();
    play();
    room(rm::tod_a_00_00, rt::vec2{1200, 700});
    hold(button::right);
    ASSERT_THAT(notices(), IsEmpty());

    // Each time that the disk fails anew the player hears of it once.
    for (int failure = 0; failure < 2; ++failure) {
        SCOPED_TRACE(failure);
        const std::map<std::string, std::string> saved = files_in(disk.path());
        ASSERT_TRUE(saved.contains("txt_sf_dat_save_0.sav"));
        fail();
        const double start = player_of(world())->x;
        // Eighty saves fail here, four in each of 20 turns, yet one notice is expected. The stars
        // change each turn, so the player file has new content each time.
        for (int save = 0; save < 20; ++save) {
            data().stats.player_stars += 1;
            game().saves.save_items();
            game().saves.save_player();
            game().saves.save_dialog(speaker::all_conscience);
            game().saves.save_settings();
            frames(2);
        }
        EXPECT_THAT(notices(), ElementsAre(HasSubstr("could not be saved")));
        EXPECT_EQ(files_in(disk.path()), saved);
        EXPECT_GT(player_of(world())->x, start);
        // The store answers with the newest state although the disk still holds the old file, so a
        // load during the failure loses nothing.
        EXPECT_EQ(game().files().read("txt_sf_dat_save_0.sav"), encode_player(data()));

        mend();
        // Only the settings are saved here. The player and items files reach the disk as well
        // because the store still holds their unwritten bytes and tries them again.
        game().saves.save_settings();
        EXPECT_THAT(notices(), IsEmpty());
        EXPECT_EQ(rt::disk::read(disk.path() + "/txt_sf_dat_save_0.sav"), encode_player(data()));
        EXPECT_EQ(rt::disk::read(disk.path() + "/txt_sf_dat_items_0.sav"), encode_items(data().items));
        // The walk to the right starts again from the same spot, so the second failure is measured
        // like the first.
        player_of(world())->x = 1200;
    }
}

// A full vault no longer fits where a save still does. Were the save let through, the slot on the disk would
// hold the stars spent on a fusion beside the items from before it.
TEST_F(nearly_full_disk_test, a_save_waits_for_the_items_before_it_and_nothing_else_does) {
    if (!disk.why_not().empty()) GTEST_SKIP() << disk.why_not();
    user_folder = disk.path();
    play();
    for (item_list& vault : data().items.equipment)
        while (!vault.full()) vault.add({.item_qualitytier = 5, .item_statpotency = 1.0 / 3});
    item_list& swords = data().items.equipment[item_kind::swords];
    game().saves.save_items();
    ASSERT_THAT(notices(), IsEmpty());
    const std::map<std::string, std::string> saved = files_in(disk.path());
    // The free space is half of what the items need and more than twice what the player file
    // needs. With 100 KB of items, 50 KB would be free and the player file under 25 KB, so only
    // the items fail for want of room.
    const std::size_t room = encode_items(data().items).size() / 2;
    ASSERT_LT(encode_player(data()).size() * 2, room);
    disk.leave_free(room);

    for (int fusion = 0; fusion < 20; ++fusion) {
        data().stats.player_stars -= 1;
        ++swords[0].item_qualitylevel;
        game().saves.save_items();
        game().saves.save_player();
        data().npc.current_statement = fusion;
        game().saves.save_dialog(speaker::all_conscience);
        game().saves.save_settings();
        frames(2);
    }
    // The box names the save held back too: neither reached the disk.
    EXPECT_THAT(notices(),
                ElementsAre(AllOf(HasSubstr("txt_sf_dat_items_0.sav"), HasSubstr("txt_sf_dat_save_0.sav"))));
    // Dialog and settings are written as usual; the items and the player file must both be as they
    // were before the first fusion.
    std::map<std::string, std::string> expected = saved;
    expected["txt_jf_dia_all/txt_jf_dia_all_conscience_0.json"] = encode_dialog(data().npc);
    expected[game().saves.settings_path()] = encode_settings(data());
    EXPECT_EQ(files_in(disk.path()), expected);
    EXPECT_EQ(game().files().read("txt_sf_dat_save_0.sav"), encode_player(data()));

    disk.empty();
    game().saves.save_settings();
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_EQ(rt::disk::read(disk.path() + "/txt_sf_dat_save_0.sav"), encode_player(data()));
    EXPECT_EQ(rt::disk::read(disk.path() + "/txt_sf_dat_items_0.sav"), encode_items(data().items));
}

INSTANTIATE_TEST_SUITE_P(data_folder, failing_disk_test, ::testing::Values(failure::full, failure::read_only),
                         [](const auto& info) { return info.param == failure::full ? "full" : "read_only"; });

} // namespace
} // namespace nilo
