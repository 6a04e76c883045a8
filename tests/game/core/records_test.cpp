/*
 * Checks the records in memory and the tables that give their fields stored names, through which
 * set_field and get_field reach them. Other tests cover the view size worked out from a display,
 * the packed item list and the map of spawns. None of them touches a disk: where the stored form
 * matters, it is encoded and parsed in memory.
 */
#include "game/core/file_formats.h"
#include "game/core/named_fields.h"
#include "game/core/record_fields.h"
#include "runtime/files/base64.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace nilo {
namespace {

template <class Record>
std::size_t distinct_names(const Record& record) {
    // The insert fails on a name seen before, so a field listed twice is reported by name and also
    // makes the count come out short.
    std::set<std::string> names;
    for (const auto& row : fields_of(record)) EXPECT_TRUE(names.insert(row.name).second) << row.name;
    return names.size();
}

TEST(records, tables_hold_every_stored_field_once) {
    const records all;
    EXPECT_EQ(distinct_names(all.controls), 27U);
    EXPECT_EQ(distinct_names(all.gameplay), 12U);
    EXPECT_EQ(distinct_names(all.volume), 5U);
    EXPECT_EQ(distinct_names(all.window), 9U);
    EXPECT_EQ(distinct_names(all.concepts), 29U);
    EXPECT_EQ(distinct_names(all.equipment), 60U);
    EXPECT_EQ(distinct_names(all.progress), 52U);
    EXPECT_EQ(distinct_names(all.stats), 65U);
    EXPECT_EQ(distinct_names(all.thoughts), 27U);
}

TEST(records, stored_names_reach_the_members_of_a_family) {
    records all;
    EXPECT_TRUE(set_field(all, "equipment_struct", "concept_windtier", 4.0));
    EXPECT_TRUE(set_field(all, "stats_struct", "equipped_neck", "plate"));
    // A stored -1 means no button here, so the member reads back as empty and not as a number.
    EXPECT_TRUE(set_field(all, "controls_struct", "con_gp_leftaxisup", -1.0));
    EXPECT_TRUE(set_field(all, "common_struct", "anim_phonea", 3.0));

    EXPECT_EQ(all.equipment.tier[item_kind::wind], 4);
    EXPECT_EQ(all.stats.equipped[apparel_slot::neck], apparel_look::plate);
    EXPECT_FALSE(all.controls.con_gp_leftaxis[stick_direction::up]);
    EXPECT_TRUE(all.common.pressed(button::a));

    // Activating a concept sets several stored fields at once: for swords the slot name becomes
    // nor_swords and the index 9.
    all.concepts.activate(concept_kind::swords);
    EXPECT_EQ(get_field(all, "concepts_struct", "active_slot"), field_value("nor_swords"));
    EXPECT_EQ(get_field(all, "concepts_struct", "active_index"), field_value(9.0));
    EXPECT_EQ(get_field(all, "thoughts_struct", "level_satellite"), std::nullopt);
}

TEST(records, a_list_reads_as_the_json_that_its_file_holds_and_cannot_be_set) {
    records all;
    ASSERT_TRUE(all.items.equipment[item_kind::neck].add({.item_qualitytier = 3, .item_salvagevalue = 40}));
    ASSERT_TRUE(all.items.equipment[item_kind::swords].add({.item_basictraj = 5}));
    all.npc.statement_settings = {{0}, {1, 2}};
    all.npc.statement_details = {{.message_text = "Hello, @!"}, {.player_speaking = true, .next_ids = {0}}};
    all.npc.repeatable_details = {{.message_text = "Again?", .target_emote = "happy"}};

    using nlohmann::json;
    // The encoders end their bytes with a NUL, which the parser must not see. The items are base64
    // beneath that, while the dialog is plain JSON.
    const auto file_text = [](std::string bytes) { return bytes.substr(0, bytes.find('\0')); };
    const json items_file = json::parse(*rt::from_base64(file_text(encode_items(all.items))));
    const json dialog_file = json::parse(file_text(encode_dialog(all.npc)));

    const struct {
        std::string_view record, name;
        const json& file;
    } lists[] = {
        {"items_struct", "neck_equipment", items_file},     {"items_struct", "swords_equipment", items_file},
        {"items_struct", "body_equipment", items_file}, // Empty: 38 places, each -1.
        {"npc_struct", "statement_settings", dialog_file},  {"npc_struct", "statement_details", dialog_file},
        {"npc_struct", "repeatable_settings", dialog_file}, {"npc_struct", "repeatable_details", dialog_file},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        const std::optional<field_value> read = get_field(all, list.record, list.name);
        ASSERT_TRUE(read && std::holds_alternative<std::string>(*read));
        EXPECT_EQ(json::parse(std::get<std::string>(*read)), list.file.at(list.name));
        // Even the very text just read is refused, so a list can change only through its own
        // record.
        EXPECT_FALSE(set_field(all, list.record, list.name, std::get<std::string>(*read)));
    }
    EXPECT_EQ(get_field(all, "items_struct", "neck_unviewed"), field_value(0.0));
    EXPECT_EQ(get_field(all, "items_struct", "neck"), std::nullopt);
    EXPECT_EQ(get_field(all, "npc_struct", "statement_ids"), std::nullopt);
    EXPECT_EQ(get_field(all, "stats_struct", "body_equipment"), std::nullopt);
}

// The height is 540 and the width stays within 680 to 960. For 1024 by 768 the scale is 768 / 540
// and the width 720. For 1280 by 1024 that way would give 675, so the width is held at 680 and the
// scale becomes 1280 / 680. For 2560 by 1080 it would give 1280, which is cut to 960.
TEST(records, the_view_follows_the_display) {
    const struct {
        rt::vec2 display;
        double scale;
        double width;
    } cases[] = {{{1920, 1080}, 2, 960},
                 {{1024, 768}, 768.0 / 540, 720},
                 {{1280, 1024}, 1280.0 / 680, 680},
                 {{2560, 1080}, 2, 960},
                 {{1080, 2340}, 1080.0 / 680, 680}};
    for (const auto& [display, scale, width] : cases) {
        const common_record common(display);
        EXPECT_EQ(common.game_scale, scale) << display.x;
        EXPECT_EQ(common.game_width, width) << display.x;
        EXPECT_EQ(common.game_height, 540) << display.x;
    }
}

TEST(item_list, stays_packed_and_refuses_a_thirty_eighth_item) {
    item_list list;
    for (int level = 0; level < 37; ++level) EXPECT_TRUE(list.add({.item_qualitylevel = level}));
    EXPECT_FALSE(list.add({}));

    // Later items move down one place: the item of level 6 now sits at 5, and the 36 left fill
    // places 0 to 35, so 36 finds nothing.
    list.remove(5);
    EXPECT_EQ(list[5].item_qualitylevel, 6);
    EXPECT_EQ(list.find(36), nullptr);
}

TEST(spawn_map, a_key_is_a_spot_in_the_zone_and_holds_an_instance_or_a_value) {
    // The key keeps the zone but not the room, whose place is added to the spot: 100 becomes 11620
    // and 200 becomes 1864.
    const std::string key = spawn_key_of("rm_psy_i_06_02", {100, 200});
    EXPECT_EQ(key, "psy_11620_1864");

    spawn_map map;
    map.set_holder(key, rt::instance_id{1});
    EXPECT_EQ(map.value(key), std::nullopt);
    // A key holds one or the other, so setting a value drops the instance that held it.
    map.set_value(key, spawn_map::gone);
    EXPECT_EQ(map.holder(key), rt::instance_id::none);
}

} // namespace
} // namespace nilo
