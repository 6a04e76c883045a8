/*
 * Draws small TMX maps as text, bakes them with made-up sprites and checks the rooms that are cut
 * out of them. A tile is 32 pixels. The two neighbours lie 1920 apart on the map and are 2880
 * wide, so the first reaches 960 into the second, and an object in that margin can stand in both.
 * Rooms come back in the order of order.txt, which the tests rely on when they index them and
 * which also gives a room its number as a target.
 */
#include "bake/rooms/rooms.h"
#include "bake/scratch_workshop.h"

#include <set>

namespace bake {
namespace {

using rt::vec2;
using testing::ElementsAre;
using testing::IsEmpty;

rt::catalogue toy_art() {
    rt::asset_lists lists{
        .sprites = {{"spr_gate", {}, {-8, -16, 8, 0}, 1, {{}}}, {"spr_sky", {0, 0, 64, 64}, {}, 1, {{}}}}};
    for (const std::string part : {"plain_fill", "plain_top", "plain_left", "plain_slope_up",
                                   "plain_ceiling_left", "plain_ledge", "plain_prop", "slick_fill"})
        lists.sprites.push_back({.name = "spr_tiles_" + part, .frames = std::vector<rt::picture>(5)});
    return rt::catalogue(lists);
}

class rooms : public scratch_workshop {
protected:
    /// Two neighbours and a plain room.
    std::vector<rt::room_asset> bake(const std::string& objects, const std::string& rest = "") {
        return bake_all(objects, rest).rooms;
    }
    baked_maps bake_all(const std::string& objects, const std::string& rest) {
        folder.write("maps/order.txt",
                     "rm_air_a_00_00\nrm_air_b_01_00 # drawn\nrm_unk_a_00_00 768 plain spr_sky\n");
        folder.write("maps/air.tmx", "<map><objectgroup class='room'><object name='rm_air_b_01_00'/>"
                                     "<object name='rm_air_a_00_00'/></objectgroup>"
                                     "<objectgroup name='Things depth=9'>" +
                                         objects + "</objectgroup>" + rest + "</map>");
        return bake_maps(folder.path() / "maps", art);
    }

    const rt::catalogue art = toy_art();
};

std::string tiles_of(const rt::room_asset& room, int row, int first, int count) {
    std::string digits;
    while (std::ssize(digits) < count) digits += std::to_string(room.tiles.at(row * room.columns + first++));
    return digits;
}

std::vector<vec2> places_of(const rt::room_asset& room, std::string_view kind) {
    std::vector<vec2> places;
    for (const rt::placement& placed : room.placements)
        if (placed.kind == kind) places.push_back(placed.position);
    return places;
}

/// The scenery of the 960 px from `left` on, measured from there.
auto strip_of(const rt::room_asset& room, double left) {
    // A set forgets the layer and order of the pieces, so two rooms agree when they show the same
    // pieces at the same places.
    std::set<std::tuple<double, double, std::uint32_t, int, double>> seen;
    for (const rt::scenery_layer& layer : room.scenery)
        for (const rt::decal& piece : layer.decals)
            if (piece.position.x >= left && piece.position.x < left + 960)
                seen.emplace(piece.position.x - left, piece.position.y, piece.sprite.hash, piece.frame,
                             piece.scale.x);
    return seen;
}

TEST_F(rooms, shapes_and_tiles_become_tile_kinds) {
    const rt::room_asset room = bake(
        R"(
        <object class="solid" x="0" y="0" width="128" height="128"/>
        <object class="cut" x="64" y="0"><polygon points="0,0 64,64 0,128 -64,64"/></object>
        <object class="slick" x="160" y="0" width="32" height="64"/>
        <object class="ledge" x="96" y="32" width="128"/>)",
        R"(<layer><data encoding="csv"><chunk x="5" y="3" width="2" height="1">6,3</chunk></data></layer>)")
        [0];
    // The cut is a diamond in the 4 by 4 block. A tile cut along its diagonal keeps its upper left
    // half as 4 or its upper right as 5; the 7 is the slick tile at 160 / 32 = column 5.
    EXPECT_EQ(tiles_of(room, 0, 0, 8), "14510700");
    // The ledge spans columns 3 to 6 and becomes 2 only in 4 and 6: the cut tile and the slick one
    // keep their kinds.
    EXPECT_EQ(tiles_of(room, 1, 0, 8), "40052720");
    // Below the diamond's middle, 3 keeps the lower left half and 6 the lower right.
    EXPECT_EQ(tiles_of(room, 2, 0, 8), "30060000");
    // Columns 5 and 6 come from the map's chunk, whose numbers are taken as kinds unchanged.
    EXPECT_EQ(tiles_of(room, 3, 0, 8), "13610630");
}

TEST_F(rooms, neighbours_agree_on_their_margins_also_round_a_loop) {
    // The map repeats after 3840, so the floor's end at 480 + 3840 = 4320 meets its own beginning,
    // and the slope at 4256 to 4384 lies across that joint.
    const auto cut = bake(R"(
        <object class="solid" x="480" y="864" width="3840" height="64"/>
        <object class="solid" x="1856" y="832" width="64" height="32"/>
        <object class="solid" x="4256" y="864"><polygon points="0,0 64,-64 128,0"/></object>
        <object class="clam" x="2000" y="600"/><object class="crab" x="4300" y="600"/>)",
                          "<properties><property name='loop' value='3840'/></properties>");
    // Two empty strips would be equal too, so the first has to hold something.
    EXPECT_GT(strip_of(cut[0], 1920).size(), 90);
    EXPECT_EQ(strip_of(cut[0], 1920), strip_of(cut[1], 0));
    EXPECT_EQ(strip_of(cut[1], 1920), strip_of(cut[0], 0));
    EXPECT_THAT(places_of(cut[0], "clam"), ElementsAre(vec2{2000, 600}));
    EXPECT_THAT(places_of(cut[1], "clam"), ElementsAre(vec2{80, 600}));
    // 4300 lies past the loop's end and comes round to 4300 - 3840 = 460.
    EXPECT_THAT(places_of(cut[0], "crab"), ElementsAre(vec2{460, 600}));
}

TEST_F(rooms, only_open_sides_get_trim_and_one_side_is_mirrored_for_the_other) {
    const rt::room_asset room = bake(R"(<object class="solid" x="0" y="1376" width="64" height="32"/>
        <object class="solid" name="tileset=none" x="64" y="1376" width="64" height="32"/>)")[0];
    std::vector<vec2> sides;
    for (const rt::decal& piece : room.scenery.back().decals)
        if (piece.sprite == art.sprite_named("spr_tiles_plain_left") && piece.position.y == 1376)
            sides.push_back({piece.position.x, piece.scale.x});
    // The left side lies on the map's edge and gets nothing. The right side borders on a solid
    // that draws no tiles, so it counts as open and shows the left picture mirrored.
    EXPECT_THAT(sides, ElementsAre(vec2{64, -1}));
    EXPECT_EQ(tiles_of(room, 43, 0, 5), "11110");
}

TEST_F(rooms, a_prop_with_a_length_plays_as_a_sequence_on_a_layer_named_after_its_map_layer) {
    const rt::room_asset room = bake(R"(<object class="prop" name="spr_sky depth=1900" x="0" y="0"/>)",
                                     R"(<objectgroup name="Background_Assets depth=1900" class="prop">
          <object name="spr_sky sequence=216 motion_x=2 frames_per_step=0.5" x="100" y="50"/>
        </objectgroup>)")[0];
    ASSERT_EQ(room.scenery.size(), 2);
    // Both props ask for depth 1900, yet they stay apart: the one from the group Things goes to a
    // layer without a name.
    EXPECT_EQ(room.scenery[0].name, "");
    EXPECT_EQ(room.scenery[0].decals.size(), 1);
    const rt::scenery_layer& backdrop = room.scenery[1];
    EXPECT_EQ(backdrop.name, "Background_Assets");
    EXPECT_EQ(backdrop.depth, 1900);
    EXPECT_THAT(backdrop.decals, IsEmpty());
    ASSERT_EQ(backdrop.sequences.size(), 1);
    EXPECT_EQ(backdrop.sequences[0].length, 216);
    ASSERT_EQ(backdrop.sequences[0].tracks.size(), 1);
    const rt::sequence_track& track = backdrop.sequences[0].tracks[0];
    EXPECT_EQ(track.sprite, art.sprite_named("spr_sky"));
    EXPECT_EQ(track.start, (vec2{100, 50}));
    EXPECT_EQ(track.motion, (vec2{2, 0}));
    EXPECT_EQ(track.frames_per_step, 0.5);
    EXPECT_THROW(bake(R"(<object class="gate" name="sequence=4" x="0" y="0"/>)"), std::exception);
}

TEST_F(rooms, instances_get_their_scope_size_and_properties) {
    const auto cut = bake(R"(
        <object class="gate" name="local=true rooms=b-n target_rm=rm_unk_a_00_00" x="100" y="200" width="32" height="64">
          <properties><property name="words" value="a b"/></properties></object>
        <object class="flag" name="in=core" x="2400" y="600"/>
        <object class="tower" name="reach=100" x="1850" y="600"/>
        <object class="star" name="count=3 arc=50" x="0" y="100"><polyline points="0,0 200,0"/></object>
        <object class="spike" name="step=32" x="0" y="0" width="64"/>)");
    const rt::placement& gate = cut[1].placements.at(0);
    // The map gives the upper left corner, here counted from the room's own, and the size. 32 by
    // 64 over a picture of 16 by 16 is a scale of 2 and 4. The picture's origin is the middle of
    // its lower edge, 16 right of and 64 below the corner, hence 116, 264.
    EXPECT_EQ(gate.position, (vec2{116, 264}));
    EXPECT_EQ(gate.scale, (vec2{2, 4}));
    EXPECT_EQ(gate.depth, 9);
    // A target room is passed on as its number in order.txt; the settings local and rooms steer
    // the bake and are not passed on.
    EXPECT_THAT(gate.properties,
                ElementsAre(testing::FieldsAre("target_rm", "2"), testing::FieldsAre("words", "a b")));
    EXPECT_THAT(places_of(cut[0], "gate"), IsEmpty());
    // 2400 lies in the first room's margin, which in=core leaves out.
    EXPECT_THAT(places_of(cut[0], "flag"), IsEmpty());
    EXPECT_THAT(places_of(cut[1], "flag"), ElementsAre(vec2{480, 600}));
    // The tower stands 70 before the second room, within its reach of 100, so that room has it
    // too, at 1850 - 1920.
    EXPECT_THAT(places_of(cut[1], "tower"), ElementsAre(vec2{-70, 600}));
    // Three stars share out the 200 of the line, and the arc lifts the middle one by 50.
    EXPECT_THAT(places_of(cut[0], "star"), ElementsAre(vec2{0, 100}, vec2{100, 50}, vec2{200, 100}));
    EXPECT_THAT(places_of(cut[0], "spike"), ElementsAre(vec2{0, 0}, vec2{32, 0}));
}

TEST_F(rooms, a_polyline_in_a_group_of_paths_is_a_path_in_its_groups_coordinates) {
    const baked_maps baked =
        bake_all("", R"(<group offsetx="10"><objectgroup name="Routes depth=3" class="paths">
          <object name="pth_air_loop" x="2000" y="600"><polyline points="0,0 300,-40 300,200"/></object>
          <object name="pth_air_dip speed=2" x="0" y="0"><polyline points="0,0 0,64"/></object>
        </objectgroup></group>)");
    ASSERT_EQ(baked.paths.size(), 2);
    EXPECT_EQ(baked.paths[0].name, "pth_air_loop");
    // The group's offset of 10 is not added: 2000 stays 2000.
    EXPECT_THAT(baked.paths[0].points, ElementsAre(vec2{2000, 600}, vec2{2300, 560}, vec2{2300, 800}));
    EXPECT_EQ(baked.paths[1].name, "pth_air_dip");
    // A path is no instance: no room places it.
    for (const rt::room_asset& room : baked.rooms) EXPECT_THAT(room.placements, IsEmpty());

    const auto paths = [](const char* objects) {
        return std::string("<objectgroup class='paths'>") + objects + "</objectgroup>";
    };
    const std::pair<std::string, const char*> cases[] = {
        {paths("<object name='pth_air_box' width='32' height='32'/>"), "a path is a polyline"},
        {paths("<object name='route'><polyline points='0,0 1,1'/></object>"), "\"pth_\" followed by"},
        {paths("<object name='pth_a'><polyline points='0,0 1,1'/></object>"
               "<object name='pth_a'><polyline points='0,0 2,2'/></object>"),
         "pth_a: another path has that name"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { bake_all("", each.first); }, fails_with("air.tmx", each.second));
}

TEST_F(rooms, a_room_that_no_map_draws_is_closed_and_has_a_level_floor) {
    const rt::room_asset room = bake("")[2];
    // The floor height 768 is row 768 / 32 = 24, so row 23 is the open space just above it, with a
    // wall at 11 and at 78.
    EXPECT_EQ(tiles_of(room, 23, 11, 68), "1" + std::string(66, '0') + "1");
    for (const int row : {0, 24}) EXPECT_EQ(tiles_of(room, row, 0, 90), std::string(90, '1'));
}

TEST_F(rooms, a_broken_map_is_reported_with_its_file_object_and_reason) {
    // A slope of 32 over 64 isn't 45 degrees, and x 9000 lies beyond the second room's end at
    // 4800.
    const std::pair<const char*, const char*> cases[] = {
        {"<object class='solid' x='8' y='0' width='32' height='32'/>", "solid  at (8, 0): (8, 0) is off"},
        {"<object class='solid'><polygon points='0,0 64,32 0,32'/></object>", "45 degrees"},
        {"<object class='solid' name='tileset=jam' width='32' height='32'/>", "spr_tiles_jam_fill"},
        {"<object class='prop' name='spr_lost'/>", "no sprite spr_lost"},
        {"<object class='clam' x='9000' y='0'/>", "stands in no room"},
        {"<object class='gate' name='target_rm=rm_air_z_00_00'/>", "no room rm_air_z_00_00"},
        {"<object class='room' name='rm_air_c_02_00'/>", "isn't in order.txt"},
        {"<object class='room' name='rm_unk_a_00_00' x='64'/>", "overlaps"},
    };
    for (const auto& each : cases) EXPECT_THAT([&] { bake(each.first); }, fails_with("air.tmx", each.second));
}

} // namespace
} // namespace bake
