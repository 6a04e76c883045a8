/*
 * Checks that saving and loading the settings, player, items and dialog files gives back the same
 * records, and that a missing, old, damaged or linked file costs the player as little as can be.
 * The saves object works on the shared records and passes bytes to a file store, which looks in
 * the user's folder and falls back to a shipped one. Most tests plant bytes in one of these, load,
 * and then look at the records, the folder and the notices. Writes can wait in the store, so it
 * must be flushed before the disk is looked at.
 */
#include "game/core/save_files.h"

#include "game/core/file_formats.h"
#include "game/core/named_fields.h"
#include "game/core/records.h"
#include "playtest/temporary_folder.h"
#include "runtime/files/base64.h"
#include "runtime/files/disk.h"
#include "runtime/files/file_store.h"
#include "runtime/random.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>

namespace nilo {
namespace {

using nlohmann::json;

constexpr const char* settings_file = "txt_sf_dat_desktop_23_9.sav";
constexpr const char* save_file = "txt_sf_dat_save_0.sav";
constexpr const char* items_file = "txt_sf_dat_items_0.sav";

// The stored form of settings, player and items: base64 of the JSON text, then one NUL. Dialog
// files have the NUL but no base64.
std::string armoured(const std::string& text) {
    return rt::to_base64(text) + '\0';
}

class save_files_test : public ::testing::Test {
protected:
    std::optional<std::string> on_disk(const std::string& name) {
        // Without this the disk could still lack a write that the store has already accepted.
        files.flush();
        return rt::disk::read(user.path() + "/" + name);
    }

    /// What `save` writes to the file.
    template <class Save>
    json stored_after(Save save, const std::string& name) {
        save();
        return stored(name);
    }

    json stored(const std::string& name) {
        const std::string bytes = on_disk(name).value();
        // The first byte outside the base64 alphabet must be the last byte of the file, so there
        // are no line breaks and nothing follows the NUL.
        EXPECT_EQ(
            bytes.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            bytes.size() - 1);
        EXPECT_EQ(bytes.back(), '\0');
        return json::parse(rt::from_base64(bytes.substr(0, bytes.size() - 1)).value());
    }

    /// What a start that changes nothing does to a slot's files: loads each, writes each back.
    void load_and_save_all(save_files& own, rt::file_store& store, speaker who) {
        // All four loads come before the first save, as at a real start. The saves then write over
        // whatever was found, which is when a file not set aside in time would be lost.
        own.load_settings();
        own.load_player();
        static_cast<void>(own.load_items(random));
        own.load_dialog(who);
        own.save_settings();
        own.save_player();
        own.save_items();
        own.save_dialog(who);
        store.flush();
    }

    // Members are built in this order and destroyed in reverse. The folders must exist before the
    // store gets their paths, and the records and the store before the saves object that works on
    // them.
    playtest::temporary_folder user;
    playtest::temporary_folder shipped;
    rt::file_store files{user.path(), shipped.path()};
    records all;
    rt::random_source random;
    save_files saves{all, files};
};

TEST_F(save_files_test, missing_files_are_written_in_the_stored_format) {
    saves.load_settings();
    saves.load_player();
    // True means that no usable items were found and a starting set was made.
    EXPECT_TRUE(saves.load_items(random));

    // Nothing was saved by hand: loading a missing file also writes it with its defaults.
    const json settings = stored(settings_file);
    // The dumped text is compared because 78 and 78.0 are equal as numbers, while the file must
    // hold a whole number without a fraction.
    EXPECT_EQ(settings[0]["con_kb_selectjump"].dump(), "78");
    EXPECT_EQ(settings[0]["con_gp_leftaxisright"], 3);
    EXPECT_EQ(settings[1]["game_filecurrent"], "0");
    EXPECT_EQ(settings[1]["game_installclean"], true);

    const json player = stored(save_file);
    EXPECT_EQ(player[0]["active_slot"], "phy_emptiness");
    EXPECT_EQ(player[1]["bonus_attackspeed"], 1.0 / 6);
    EXPECT_EQ(player[3]["player_playtime"], -1);
    EXPECT_EQ(player[4]["cost_aerial"], 140);

    const json items = stored(items_file);
    EXPECT_EQ(items.size(), 34U);
    // An empty list is written as 38 places of -1. A list takes at most 37 items, so a full one
    // still ends in a -1.
    EXPECT_EQ(items["neck_equipment"], json(std::vector<int>(38, -1)));
    EXPECT_EQ(items["body_equipment"].size(), 38U);
    // How many fields an item has in the file depends on its kind: 9 for a body piece, 15 for an
    // emptiness weapon.
    EXPECT_EQ(items["body_equipment"][0].size(), 9U);
    EXPECT_EQ(items["emptiness_equipment"][0].size(), 15U);
    EXPECT_EQ(items["emptiness_equipment"][0]["item_stattype"], 3);
}

TEST_F(save_files_test, a_slot_comes_back_as_it_was_saved_and_leaves_the_others_alone) {
    // This picks the slot for every load and save below. Slot 0 is never written, which the last
    // check confirms.
    all.gameplay.game_filecurrent = 1;
    // Quotes and a backslash must be escaped in the JSON, and the sum on the next line is
    // 0.30000000000000004, which comes back equal only if all its digits are written.
    all.stats.player_name = "A \"b\" \\";
    all.stats.player_playtime = 0.1 + 0.2;
    all.thoughts.level[thought::meteor] = 57;
    all.concepts.level[concept_kind::emptiness] = all.concepts.active_level = 31;
    EXPECT_TRUE(saves.load_items(random));
    // The loop below adds copies until the list refuses one, each a level higher, so a full list
    // is stored and a change of order would be noticed.
    item_record sword{.item_qualitytier = 5, .item_statpotency = 1.0 / 3, .item_chargedtraj = 7};
    sword.item_modtype[0] = 23;
    sword.item_modpotency[0] = 0.03;
    while (all.items.equipment[item_kind::swords].add(sword)) ++sword.item_qualitylevel;
    saves.save_player();
    saves.save_items();

    // Both records are wiped after this copy is taken, so whatever matches it later can only have
    // come from the files.
    const records saved = all;
    all.init_player();
    all.init_items();
    saves.load_player();
    EXPECT_FALSE(saves.load_items(random));
    EXPECT_EQ(all.stats, saved.stats);
    EXPECT_EQ(all.concepts, saved.concepts);
    EXPECT_EQ(all.thoughts, saved.thoughts);
    EXPECT_EQ(all.items, saved.items);
    EXPECT_FALSE(on_disk(save_file));
}

TEST_F(save_files_test, a_bad_field_takes_its_default_and_spares_the_rest) {
    const struct {
        int element;
        const char* record;
        const char* field;
        json bad;
    } cases[] = {
        {0, "concepts_struct", "active_index", 13},
        {0, "concepts_struct", "active_slot", "../x"},
        {0, "concepts_struct", "level_cats", 1.5},
        {1, "equipment_struct", "bonus_attackspeed", 0},
        {1, "equipment_struct", "concept_basicproj", 1e9},
        {3, "stats_struct", "player_currentspell", -1},
        {3, "stats_struct", "player_level", "7"},
        {3, "stats_struct", "player_totalxp", 1e308},
        {3, "stats_struct", "player_name", json::array()},
        {3, "stats_struct", "difficulty_nightmare", nullptr},
    };
    for (const auto& [element, record, field, bad] : cases) {
        // The five elements are separate records, with the stats at index 3. The stars sit there
        // beside several of the bad fields, so the 12 shows that a bad field does not cost its
        // neighbours.
        json file = json::parse(R"([{}, {}, {}, {"player_stars": 12}, {}])");
        // Some values have the wrong type, others lie out of range. The text "7" is not turned
        // into the number 7: the level takes its default.
        file[element][field] = bad;
        files.write(save_file, armoured(file.dump()));
        saves.load_player();
        EXPECT_EQ(get_field(all, record, field), get_field(records(), record, field)) << field;
        EXPECT_EQ(all.stats.player_stars, 12) << field;
    }
}

TEST_F(save_files_test, a_number_that_json_cannot_hold_costs_only_its_own_field) {
    // The JSON library writes a NaN as null. On loading, that is a value of the wrong type, so the
    // score falls back to 0 and the level beside it stays 9.
    all.stats.player_score = std::numeric_limits<double>::quiet_NaN();
    all.stats.player_level = 9;
    saves.save_player();
    saves.load_player();
    EXPECT_EQ(all.stats.player_score, 0);
    EXPECT_EQ(all.stats.player_level, 9);
}

TEST_F(save_files_test, only_missing_settings_ask_for_the_wipe) {
    for (const std::string& bytes :
         {std::string(), std::string("%%%"), armoured("[1"), armoured("[{}, {}, {}, {}]"),
          armoured(
              R"([{"con_type": "mobile"}, {"game_installclean": 1, "game_filecurrent": "../3"}, {}, {}])")}) {
        // Starts each case from the defaults, so nothing loaded for one text can pass for the
        // result of the next.
        all = records();
        files.write(settings_file, bytes);
        saves.load_settings();
        // The flag is true by default, and a missing file leaves it so. Here a file was present,
        // however broken, so it must end up false: a damaged file must not be taken for a first
        // start.
        EXPECT_EQ(all.gameplay, gameplay_record{.game_installclean = false}) << bytes;
        EXPECT_EQ(all.controls, controls_record()) << bytes;
        EXPECT_TRUE(files.exists(settings_file));
    }
}

TEST_F(save_files_test, damaged_files_are_kept_aside) {
    // The brackets balance, so this is valid JSON and only its depth makes it unusable. A reader
    // that calls itself once for each bracket could run out of stack.
    const std::string too_deep = armoured(std::string(200000, '[') + std::string(200000, ']'));
    files.write(save_file, "half a fi");
    files.write(items_file, too_deep);
    files.flush();

    saves.load_player();
    EXPECT_TRUE(saves.load_items(random));
    // The copy set aside has the very bytes that were found, and a fresh file has already taken
    // the old name.
    EXPECT_EQ(on_disk(std::string(save_file) + ".damaged"), "half a fi");
    EXPECT_EQ(on_disk(std::string(items_file) + ".damaged"), too_deep);
    EXPECT_EQ(stored(save_file)[3]["player_playtime"], -1);
    EXPECT_EQ(files.take_notices().size(), 2U);
}

// Each file is written the way a damaged one might be, loaded, and then saved over as play goes on.
TEST_F(save_files_test, a_file_not_taken_whole_is_kept_aside_before_it_is_saved_over_and_told_once) {
    constexpr speaker who = speaker::bed_brom;
    const std::string dialog_file = "txt_jf_dia_bed/txt_jf_dia_bed_brom_0.json";
    // Gives the lists a starting set, so that there is a first body piece and a first emptiness
    // weapon to spoil below.
    ASSERT_TRUE(saves.load_items(random));
    const json whole_player = stored_after([&] { saves.save_player(); }, save_file);
    const json whole_items = stored_after([&] { saves.save_items(); }, items_file);
    json mistyped_item = whole_items;
    mistyped_item["body_equipment"][0]["item_qualitylevel"] = "9";
    json late_modifier = whole_items;
    late_modifier["emptiness_equipment"][0]["item_modtype"][8] = 3;
    late_modifier["emptiness_equipment"][0]["item_modpotency"][8] = 0.5;
    json mistyped_player = whole_player;
    // The digits are right but the type is not, which is enough for the file to count as not taken
    // whole.
    mistyped_player[4]["cost_aerial"] = "140";

    const struct {
        std::string file;
        std::string bytes;
    } cases[] = {
        {save_file, armoured(mistyped_player.dump())},
        {items_file, armoured(R"({"item_count": 3})")},
        {items_file, armoured(mistyped_item.dump())},
        {items_file, armoured(late_modifier.dump())},
        {settings_file, "%%%"},
        {settings_file, armoured(R"([{}, {"game_filecurrent": "0"}, {"vol_bm": "abc"}, {}])")},
        {dialog_file, R"({"current_statement": 1})"},
        {dialog_file, "{"},
    };
    for (const auto& [file, bytes] : cases) {
        // Each case has its own folder, store and records, so a notice or a file set aside cannot
        // be counted for another case. The three other files are simply missing, which earns no
        // notice.
        playtest::temporary_folder folder;
        rt::file_store store(folder.path(), shipped.path());
        records loaded;
        save_files own(loaded, store);
        // Written straight to the disk and not through the store, as a file left by an earlier run
        // would be.
        rt::disk::replace(folder.path() + "/" + file, bytes);
        // The first start sets the bad file aside and writes a whole one. The second finds that
        // one, so it has nothing to tell and makes no second copy.
        for (int boot = 0; boot < 2; ++boot) {
            load_and_save_all(own, store, who);
            EXPECT_EQ(store.take_notices().size(), boot == 0 ? 1U : 0U) << bytes;
        }
        EXPECT_EQ(rt::disk::read(folder.path() + "/" + file + ".damaged"), bytes);
        EXPECT_FALSE(rt::disk::read(folder.path() + "/" + file + ".damaged2")) << bytes;
    }
}

// A file written before a field was added lacks it. The field takes its default, the rest is kept, and the
// file is no damage: an update that adds a field must not greet every player with a box for every file.
TEST_F(save_files_test, a_field_that_an_older_file_lacks_takes_its_default_quietly) {
    constexpr speaker who = speaker::bed_brom;
    const std::string dialog_file = "txt_jf_dia_bed/txt_jf_dia_bed_brom_0.json";
    // Values differ from the defaults, so a field that was lost can be told from one that was
    // kept.
    records played;
    played.volume.vol_bm = 0.25;
    played.volume.vol_se = 0.75;
    played.window.win_alpha = 0.8;
    played.thoughts.cost[thought::aerial] = 99;
    played.stats.player_stars = 12;
    played.stats.player_playtime = 60;
    played.items.equipment[item_kind::body].add({.item_qualitytier = 2, .item_qualitylevel = 7});
    played.npc = {.current_statement = 2, .unlocked_statement = 3};
    played.npc.statement_settings = {{0}};
    played.npc.statement_details = {{.message_text = "Hi"}};

    const auto armour = [](const json& file) { return armoured(file.dump()); };
    // Undoes armour: the last byte is the NUL, which is cut off before the base64 is read.
    const auto unarmour = [](const std::string& bytes) {
        return json::parse(rt::from_base64(bytes.substr(0, bytes.size() - 1)).value());
    };
    json settings = unarmour(encode_settings(played));
    settings[2].erase("vol_bm");
    settings.erase(3); // A record added since, at the end.
    json player = unarmour(encode_player(played));
    player[4].erase("cost_aerial");
    json items = unarmour(encode_items(played.items));
    items.erase("body_unviewed");
    items["body_equipment"][0].erase("item_qualitytier");
    // A kind of item added since: its list is missing, and is empty. So are an item's modifiers.
    items.erase("everything_equipment");
    items["body_equipment"][0].erase("item_modtype");
    items["body_equipment"][0].erase("item_modpotency");
    // Dialog text is plain JSON, so only the NUL is cut off. Nothing here goes through base64.
    json dialog = json::parse(encode_dialog(played.npc).substr(0, encode_dialog(played.npc).size() - 1));
    dialog.erase("unlocked_statement");
    dialog["statement_details"][0].erase("message_text");
    dialog.erase("repeatable_settings");
    dialog.erase("repeatable_details");

    playtest::temporary_folder folder;
    for (const auto& [file, bytes] : {std::pair{std::string(settings_file), armour(settings)},
                                      {std::string(save_file), armour(player)},
                                      {std::string(items_file), armour(items)},
                                      {dialog_file, dialog.dump() + '\0'}})
        rt::disk::replace(folder.path() + "/" + file, bytes);
    // Made after the files are in place, so the store meets them as they would be at a start.
    rt::file_store store(folder.path(), shipped.path());
    records loaded;
    save_files own(loaded, store);
    load_and_save_all(own, store, who);

    EXPECT_THAT(store.take_notices(), ::testing::IsEmpty());
    // Goes through subfolders too, since the dialog file lies in a folder of its speaker.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    const records fresh;
    // The stored 0.25 was erased and gives way to the default, while the 0.75 beside it in the
    // same record is kept.
    EXPECT_EQ(loaded.volume.vol_bm, fresh.volume.vol_bm);
    EXPECT_EQ(loaded.volume.vol_se, 0.75);
    EXPECT_EQ(loaded.window.win_alpha, fresh.window.win_alpha);
    EXPECT_EQ(loaded.thoughts.cost[thought::aerial], fresh.thoughts.cost[thought::aerial]);
    EXPECT_EQ(loaded.stats.player_stars, 12);
    const item_record& body = loaded.items.equipment[item_kind::body][0];
    EXPECT_EQ(body.item_qualitytier, item_record().item_qualitytier);
    EXPECT_EQ(body.item_qualitylevel, 7);
    EXPECT_EQ(loaded.npc.unlocked_statement, npc_record().unlocked_statement);
    EXPECT_EQ(loaded.npc.current_statement, 2);
    // The line lost its text but still counts as a line. Dropping it would shift the ids of the
    // lines after it.
    EXPECT_EQ(loaded.npc.statement_details.size(), 1U);
}

// Someone made a speaker's folder a link elsewhere: the game reads the shipped talk, never theirs, and keeps
// the link aside, telling the player once.
TEST_F(save_files_test, a_dialog_folder_that_is_a_link_is_not_read_and_is_told_of) {
    constexpr speaker who = speaker::bed_brom;
    const std::string dialog_file = "txt_jf_dia_bed/txt_jf_dia_bed_brom_0.json";
    playtest::temporary_folder elsewhere;
    // A complete dialog with no fault of its own, so the only reason to pass it over is the link.
    // Were it read, the statement would be 5 and not the 3 of the shipped file.
    const std::string theirs = R"({"current_statement": 5, "statement_settings": [], "statement_details": [],
        "repeatable_settings": [], "repeatable_details": []})";
    rt::disk::replace(elsewhere.path() + "/txt_jf_dia_bed_brom_0.json", theirs);
    rt::disk::replace(shipped.path() + "/" + dialog_file, R"({"current_statement": 3})");
    std::filesystem::create_directory_symlink(elsewhere.path(), user.path() + "/txt_jf_dia_bed");

    // On the first turn the load passes over the link and the save writes a real folder in its
    // place. The second turn finds that folder, so there is no second notice.
    for (int boot = 0; boot < 2; ++boot) {
        saves.load_dialog(who);
        EXPECT_EQ(all.npc.current_statement, 3) << boot;
        saves.save_dialog(who);
        files.flush();
        EXPECT_EQ(files.take_notices().size(), boot == 0 ? 1U : 0U) << boot;
    }
    // Shows that the save did not go through the link either.
    EXPECT_EQ(rt::disk::read(elsewhere.path() + "/txt_jf_dia_bed_brom_0.json"), theirs);
    EXPECT_TRUE(std::filesystem::is_symlink(user.path() + "/txt_jf_dia_bed.damaged"));
    EXPECT_TRUE(on_disk(dialog_file));
}

// A file of the game's that someone made a link to another is read as unusable: the link is kept aside, link
// and all, and what it points to is never read nor written.
TEST_F(save_files_test, a_file_that_is_a_link_is_kept_aside_unread) {
    records theirs;
    // Each value differs from its default, so a read through the link would show up in the records
    // below.
    theirs.volume.vol_bm = 0.25;
    theirs.stats.player_stars = 12;
    theirs.stats.player_playtime = 60;
    const std::pair<std::string, std::string> cases[] = {{settings_file, encode_settings(theirs)},
                                                         {save_file, encode_player(theirs)}};
    for (const auto& [file, bytes] : cases) {
        SCOPED_TRACE(file);
        playtest::temporary_folder folder;
        playtest::temporary_folder elsewhere;
        const std::string target = elsewhere.path() + "/" + file;
        rt::disk::replace(target, bytes);
        std::filesystem::create_symlink(target, folder.path() + "/" + file);
        rt::file_store store(folder.path(), shipped.path());
        records loaded;
        save_files own(loaded, store);
        own.load_settings();
        own.load_player();
        // The save matters as much as the load: writing to the old name while the link still stood
        // there could change the target.
        own.save_settings();
        own.save_player();
        store.flush();
        // Both checks run in both cases. The file that is not linked is missing, so its record has
        // the defaults anyway.
        EXPECT_EQ(loaded.volume.vol_bm, volume_record().vol_bm);
        EXPECT_EQ(loaded.stats.player_stars, stats_record().player_stars);
        EXPECT_EQ(rt::disk::read(target), bytes);
        // The link itself was renamed. A copy of what it points to would be a regular file and
        // fail here.
        EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "/" + file + ".damaged"));
        EXPECT_EQ(store.take_notices().size(), 1U);
    }
}

TEST_F(save_files_test, unreadable_settings_and_dialogs_are_moved_aside_before_they_are_saved_over) {
    constexpr speaker who = speaker::bed_brom;
    const std::string dialog_file = "txt_jf_dia_bed/txt_jf_dia_bed_brom_0.json";
    rt::disk::replace(shipped.path() + "/" + dialog_file, R"({"current_statement": 3})");
    // A folder stands where each file should be, so reading it must fail. The folder inside keeps
    // it from being empty, so it cannot just be replaced by a file and has to be moved.
    for (const std::string& file : {std::string(settings_file), dialog_file})
        std::filesystem::create_directories(user.path() + "/" + file + "/inside");

    saves.load_settings();
    saves.load_dialog(who);
    // Something was there, although unreadable, so this is no first start and the wipe is not
    // asked for.
    EXPECT_FALSE(all.gameplay.game_installclean);
    EXPECT_EQ(all.npc.current_statement, 3);
    saves.save_settings();
    saves.save_dialog(who);
    files.flush();
    for (const std::string& file : {std::string(settings_file), dialog_file}) {
        // The folder was moved whole, with what it held, and a proper file now has its name.
        EXPECT_TRUE(std::filesystem::is_directory(user.path() + "/" + file + ".damaged/inside")) << file;
        EXPECT_TRUE(on_disk(file)) << file;
    }
    EXPECT_EQ(files.take_notices().size(), 2U);
}

TEST_F(save_files_test, a_save_whose_play_time_is_lost_is_still_a_played_game) {
    all.stats.player_playtime = 3600;
    all.stats.player_stars = 12;
    json player = stored_after([&] { saves.save_player(); }, save_file);
    // A play time given as text is not taken. An empty slot stores -1 there, so falling back to
    // that would make a slot with 12 stars look unused.
    player[3]["player_playtime"] = "3600";
    files.write(save_file, armoured(player.dump()));

    all = records();
    saves.load_player();
    EXPECT_FALSE(all.stats.slot_is_empty());
    EXPECT_EQ(all.stats.player_stars, 12);

    // What an empty slot holds is no damage.
    saves.delete_slot(0);
    // The first load finds no file and writes an empty slot; the second reads that file back. Its
    // -1 has to be accepted as it stands, or the empty slot would turn into a played one.
    saves.load_player();
    saves.load_player();
    EXPECT_TRUE(all.stats.slot_is_empty());
}

TEST_F(save_files_test, a_dialog_that_could_never_end_gives_way_to_the_shipped_one) {
    const struct {
        const char* what;
        const char* lines;
        decoded read;
    } cases[] = {
        {"a line that leads to itself", R"([{"next_ids": [0]}])", decoded::unusable},
        {"two lines that lead to each other", R"([{"next_ids": [1]}, {"next_ids": [0]}, {"next_ids": -1}])",
         decoded::unusable},
        {"a choice of itself or the end", R"([{"next_ids": [0, 1]}, {"next_ids": -1}])", decoded::whole},
        {"an end", R"([{"next_ids": -1}])", decoded::whole},
        {"a chain that ends only at its last line",
         R"([{"next_ids": [1]}, {"next_ids": [2]}, {"next_ids": -1}])", decoded::whole},
        {"a way back to the start beside the way out",
         R"([{"next_ids": [1]}, {"next_ids": [0, 2]}, {"next_ids": -1}])", decoded::whole},
        {"a loop off to the side of a way out",
         R"([{"next_ids": [3]}, {"next_ids": [2]}, {"next_ids": [1]}, {"next_ids": -1}])", decoded::unusable},
    };
    for (const auto& [what, lines, read] : cases) {
        // The 4 tells the outcomes apart: a refused dialog leaves the record untouched, while an
        // accepted one names no statement and so sets it to 0.
        npc_record npc{.current_statement = 4};
        EXPECT_EQ(decode_dialog(fmt::format(R"({{"statement_details": {}}})", lines), npc), read) << what;
        EXPECT_EQ(npc.current_statement, read == decoded::unusable ? 4 : 0) << what;
        // The repeatable lines follow the same rule as the others.
        EXPECT_EQ(decode_dialog(fmt::format(R"({{"repeatable_details": {}}})", lines), npc), read) << what;
    }

    constexpr speaker who = speaker::bed_brom;
    const std::string file = "txt_jf_dia_bed/txt_jf_dia_bed_brom_0.json";
    rt::disk::replace(shipped.path() + "/" + file, R"({"current_statement": 1})");
    // The JSON is sound and the fields have the right types; only the line that leads back to
    // itself makes it unusable.
    const std::string trap = R"({"current_statement": 2, "statement_settings": [{"statement_ids": [0]}],
        "statement_details": [{"message_text": "Again", "next_ids": [0]}]})";
    files.write(file, trap);
    saves.load_dialog(who);
    EXPECT_EQ(all.npc.current_statement, 1);
    EXPECT_EQ(on_disk(file + ".damaged"), trap);
    // Unlike a missing player or items file, a dialog is not written back on loading. The shipped
    // one serves until the next save.
    EXPECT_FALSE(files.exists(file));
    EXPECT_EQ(files.take_notices().size(), 1U);
}

TEST_F(save_files_test, a_slot_that_lost_its_items_falls_back_to_emptiness) {
    // The slot has wind in use, a tier of 3 and two concepts on record, but no items file. With
    // the items gone these would speak of things the player no longer has, so loading the items
    // puts them back to the start and the count to 1.
    all.concepts.activate(concept_kind::wind);
    all.equipment.tier[item_kind::wind] = 3;
    all.progress.record_concepts = 2;

    EXPECT_TRUE(saves.load_items(random));
    EXPECT_EQ(all.concepts, concepts_record{});
    EXPECT_EQ(all.equipment.tier, equipment_record{}.tier);
    EXPECT_EQ(all.progress.record_concepts, 1);
}

TEST_F(save_files_test, item_lists_and_modifiers_are_packed_and_bounded) {
    // The type 99 is refused and ends the list, so the modifier after it is dropped too and one
    // remains, not two. The tier of 6 is out of range and falls back to 1.
    const json item = {
        {"item_modtype", {4, 99, 5}}, {"item_modpotency", {0.5, 0.5, 0.5}}, {"item_qualitytier", 6}};
    // In cats the -1 and the text are skipped and the two items move together at places 0 and 1.
    // Of the 50 for ice the first 37 fit. For fire a number is no list, so it stays empty.
    const json file = {{"cats_equipment", {-1, item, "x", item}},
                       {"ice_equipment", std::vector<json>(50, item)},
                       {"fire_equipment", 3}};
    // Damaged, unlike unusable, still fills the records with whatever could be taken.
    ASSERT_EQ(decode_items(armoured(file.dump()), all.items), decoded::damaged);

    EXPECT_EQ(all.items.equipment[item_kind::ice].size(), 37);
    EXPECT_TRUE(all.items.equipment[item_kind::fire].empty());
    const item_list& cats = all.items.equipment[item_kind::cats];
    ASSERT_EQ(cats.size(), 2);
    EXPECT_EQ(cats[0].modifier_count(), 1);
    EXPECT_EQ(cats[0].item_qualitytier, 1);
}

TEST_F(save_files_test, a_dialog_is_the_saved_copy_unless_that_is_gone_or_damaged_and_else_empty) {
    constexpr speaker who = speaker::bed_brom;
    const std::string file = "txt_jf_dia_bed/txt_jf_dia_bed_brom_0.json";
    rt::disk::replace(shipped.path() + "/" + file, R"({"current_statement": 1, "repeatable_settings": 0,
        "statement_settings": [{"statement_ids": [0, 7]}],
        "statement_details": [{"message_text": "Hi", "next_ids": [1]}, {"next_ids": -1}]})");

    saves.load_dialog(who);
    EXPECT_EQ(all.npc.statement_settings, std::vector<line_ids>{{0}});
    all.npc.current_statement = 2;
    saves.save_dialog(who);
    // The length is given because a plain literal would end at the NUL, and the check would then
    // look for the brace alone.
    EXPECT_THAT(on_disk(file).value(), ::testing::EndsWith(std::string("}\0", 2)));

    // Empties the record in the same step, so the equality below can come only from the saved
    // file.
    const npc_record saved = std::exchange(all.npc, {});
    saves.load_dialog(who);
    EXPECT_EQ(all.npc, saved);

    files.write(file, "{");
    // The broken copy gives way to the shipped file, whose statement is 1 and not the 2 that was
    // saved.
    saves.load_dialog(who);
    EXPECT_EQ(all.npc.current_statement, 1);

    // Now the shipped file is broken as well and no saved copy is left in use, so the record ends
    // up empty and keeps nothing of the last dialog.
    rt::disk::replace(shipped.path() + "/" + file, "[");
    saves.load_dialog(who);
    EXPECT_EQ(all.npc, npc_record{});
}

TEST_F(save_files_test, deleting_a_slot_spares_only_the_bedroom_conscience) {
    // Writes a file for every speaker into slot 0, so the check at the end finds real files gone
    // and not ones that never existed.
    for (const speaker who : every<speaker>) saves.save_dialog(who);
    saves.save_player();
    saves.save_items();
    // Deleting another slot comes first and must leave slot 0 as it is.
    saves.delete_slot(1);
    EXPECT_TRUE(files.exists(save_file));

    saves.delete_slot(0);
    EXPECT_FALSE(on_disk(save_file) || on_disk(items_file));
    for (const speaker who : every<speaker>)
        EXPECT_EQ(files.exists(dialog_path(who, 0)), who == speaker::bed_conscience) << name_of(who);
}

} // namespace
} // namespace nilo
