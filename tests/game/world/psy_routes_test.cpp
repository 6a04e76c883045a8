/*
 * Sends a pilot through fourteen connected rooms to prove that they can be played from end to end.
 * One table gives each room's two doors and whether the boots are owned by then. The parameterised
 * tests take a row each and run from its doors and flags to its exits, its prizes and out of its
 * pits. The other tests look rows up by room id for the bell well and the belfry, or walk the
 * whole table to check how things are placed.
 */
#include "game/bodies/tile_probes.h"
#include "routes.h"

namespace nilo {
namespace {

/// A way into a room: the side that it is on, and where a dreamer who came in that way first stands.
struct door {
    rt::vec2 side;
    // This is a point on the floor line, so tests subtract standing_height from its y to get the
    // position at which the dreamer starts.
    rt::vec2 feet;
};
constexpr rt::vec2 no_gate{}; ///< The dream's own entry, which leads nowhere back.

struct psy_room {
    rt::room_id id;
    std::array<door, 2> doors;
    bool boots_owned = false; ///< By the time the room is reached.
};

// In each row the way back comes first and the way onward second. The tests rely on this order
// when they take front() as the entrance and back() as the exit.
constexpr auto psy_rooms = std::to_array<psy_room>({
    {rm::psy_a_00_04, {{{no_gate, {428, 1344}}, {eastward, {2400, 864}}}}},
    {rm::psy_b_01_04, {{{westward, {481, 864}}, {northward, {2320, 512}}}}},
    {rm::psy_c_01_03, {{{southward, {1700, 864}}, {eastward, {2399, 544}}}}},
    {rm::psy_d_02_03, {{{westward, {481, 544}}, {eastward, {2400, 864}}}}},
    {rm::psy_e_03_03, {{{westward, {481, 864}}, {northward, {2320, 576}}}}},
    {rm::psy_f_03_02, {{{southward, {1920, 1120}}, {eastward, {2399, 480}}}}},
    {rm::psy_g_04_02, {{{westward, {481, 480}}, {eastward, {2400, 864}}}}},
    {rm::psy_h_05_02, {{{westward, {481, 864}}, {eastward, {2400, 864}}}}},
    {rm::psy_i_06_02, {{{westward, {481, 864}}, {northward, {1312, 384}}}}, true},
    {rm::psy_j_06_01, {{{southward, {1312, 1088}}, {northward, {2336, 448}}}}, true},
    {rm::psy_k_06_00, {{{southward, {2336, 1024}}, {eastward, {2400, 704}}}}, true},
    {rm::psy_l_07_00, {{{westward, {481, 704}}, {eastward, {2400, 704}}}}, true},
    {rm::psy_m_08_00, {{{westward, {481, 704}}, {southward, {2320, 1024}}}}, true},
    {rm::psy_n_08_01, {{{northward, {2192, 448}}, {southward, {2176, 1056}}}}, true},
});
constexpr rt::room_id bell_well = rm::psy_i_06_02;

constexpr auto psy_sights =
    std::to_array<std::string_view>({"ao_psy_catastrophe", "ao_psy_darkbell", "ao_psy_mysteriousboots"});

class psy_room_routes : public routes, public ::testing::WithParamInterface<std::size_t> {
protected:
    const psy_room& here = psy_rooms[GetParam()];

    std::optional<apparel_slot> owned() const {
        return here.boots_owned ? std::optional{apparel_slot::feet} : std::nullopt;
    }

    /// The doors and the flags.
    std::vector<rt::vec2> entrances() {
        std::vector<rt::vec2> found;
        for (const door& each : here.doors) found.push_back(each.feet - rt::vec2{0, standing_height});
        // A flag is placed 32 above its floor. One at y 832 stands on 864, so the dreamer starts
        // at 864 - standing_height, just as at a door.
        for (const rt::placement& flag : placed(here.id, "ao_all_checkpoint"))
            found.push_back(flag.position + rt::vec2{0, 32 - standing_height});
        return found;
    }
};

TEST_P(psy_room_routes, exits_flags_and_prizes_are_reached_unhurt_from_every_entrance) {
    // The belfry's way east is shut at first, as the dark bell's test below checks, but here its
    // east exit has to be reached. The flag is therefore set before the first start.
    common().event_completion = true;
    for (const rt::vec2 from : entrances()) {
        SCOPED_TRACE(::testing::Message() << "from " << from.x << " " << from.y);
        for (const door& exit : here.doors) {
            if (exit.side == no_gate) continue;
            // Each target gets a start of its own, so the route is judged from the entrance and
            // not from where the last run ended.
            start(here.id, from, owned());
            EXPECT_TRUE(pilot.leave(exit.side)) << "heading " << exit.side.x << " " << exit.side.y;
            EXPECT_EQ(common().damage_taken, 0) << "heading " << exit.side.x << " " << exit.side.y;
        }
        for (const std::string_view name : sights(psy_sights))
            for (const rt::placement& sight : placed(here.id, name)) {
                start(here.id, from, owned());
                // Reaching the spot counts only if the pilot is still in this room when it gets
                // there.
                EXPECT_TRUE(pilot.go_to(sight.position) && in(here.id)) << name;
                EXPECT_EQ(common().damage_taken, 0) << name;
            }
    }
}

TEST_P(psy_room_routes, every_pit_has_a_way_out) {
    // The pits have to be left toward the next room, not just back the way he came.
    const door& onward = here.doors.back();
    expect_every_pit_left(here.id, onward.side, owned());
}

INSTANTIATE_TEST_SUITE_P(, psy_room_routes, ::testing::Range<std::size_t>(0, psy_rooms.size()),
                         [](const auto& row) {
                             // The test is named after the room's letter: psy_c is numbered two
                             // after psy_a and becomes c. This needs the ids to be consecutive in
                             // letter order, or the names would be wrong or clash.
                             const int letter = psy_rooms[row.param].id.number - rm::psy_a_00_04.number;
                             return std::string(1, static_cast<char>('a' + letter));
                         });

using psy_routes = routes;

TEST_F(psy_routes, without_the_boots_their_row_closes_the_only_way_up_the_bell_well_but_not_the_way_back) {
    const auto well = std::ranges::find(psy_rooms, bell_well, &psy_room::id);
    const rt::vec2 from = well->doors.front().feet - rt::vec2{0, standing_height};
    for (const bool boots : {false, true}) {
        start(bell_well, from, boots ? std::optional{apparel_slot::feet} : std::nullopt);
        EXPECT_EQ(way_is_open(northward), boots);
        EXPECT_TRUE(way_is_open(westward));
    }
}

/// The dark bell calls its wave to these spots of the belfry, whatever its layout.
constexpr auto belfry_wave = std::to_array<rt::vec2>({{576, 896},
                                                      {1824, 896},
                                                      {928, 528},
                                                      {1472, 528},
                                                      {240, 864},
                                                      {2160, 864},
                                                      {624, 464},
                                                      {1200, 576},
                                                      {1776, 464},
                                                      {448, 768},
                                                      {1952, 768}});

TEST_F(psy_routes, the_dark_bell_shuts_the_belfry_unseen_from_the_way_in_and_its_whole_wave_can_be_reached) {
    const auto& belfry = *std::ranges::find(psy_rooms, rm::psy_k_06_00, &psy_room::id);
    const rt::vec2 dark_bell = placed(belfry.id, "ao_psy_darkbell").at(0).position;
    start(belfry.id, belfry.doors.front().feet - rt::vec2{0, standing_height}, apparel_slot::feet);
    EXPECT_FALSE(way_is_open(eastward)) << "before the bell is rung";
    // Out of sight from the hole, it is rung only on purpose; and neither gate's band carries it off.
    const rt::camera& view = world().camera();
    // The view is widened by this much on all sides before the bell is looked for, so a view from
    // x 640 to 1920 would count as 576 to 1984.
    constexpr double near_edge = 64;
    const rt::rect seen{view.position.x - near_edge, view.position.y - near_edge,
                        view.position.x + view.size.x + near_edge, view.position.y + view.size.y + near_edge};
    EXPECT_FALSE(seen.contains(dark_bell));
    EXPECT_LT(dark_bell.x, room_cell_size.x - near_edge);
    EXPECT_LT(dark_bell.y, room_cell_size.y - near_edge);

    const rt::tile_layer& tiles = world().room().tiles;
    // The floor must begin exactly 57 below the bell, 64 to its right: with the bell at y 647, row
    // 704 is solid and row 703 is not.
    const rt::vec2 ground = dark_bell + rt::vec2{64, 57};
    EXPECT_EQ(tiles.at(ground), rt::tile_layer::solid);
    EXPECT_NE(tiles.at(ground - rt::vec2{0, 1}), rt::tile_layer::solid);
    for (const rt::vec2 spot : belfry_wave) {
        EXPECT_NE(tiles.at(spot), rt::tile_layer::solid) << spot.x << " " << spot.y;
        // The target is a box of 128 by 128 around the spot: for 576, 896 it spans 512 to 640 and
        // 832 to 960. There is no new start in between, so each spot is reached from the one
        // before.
        EXPECT_TRUE(pilot.go_to(rt::rect{-64, -64, 64, 64}.moved(spot))) << spot.x << " " << spot.y;
    }
}

/// How far above its floor each thing that walks or stands is placed.
struct footing {
    std::string_view spawner;
    double height;
};
// Each height leads from the placed position down to the first row of the floor, so it must change
// if the thing's origin does.
constexpr auto standing = std::to_array<footing>({{"ao_psy_mouse_spawner", 23},
                                                  {"ao_psy_stripedball_spawner", 49},
                                                  {"ao_psy_catillithid_spawner", 30},
                                                  {"ao_psy_eldritchhairball_spawner", 11},
                                                  {"ao_psy_largeslime_spawner", 30},
                                                  {"ao_psy_autopitcher_spawner", 16},
                                                  {"ao_psy_luckycat", 48},
                                                  {"ao_all_vase_spawner", 17},
                                                  {"ao_all_compendiumofdreams_spawner", 52},
                                                  {"ao_all_checkpoint", 32}});

// A neighbour drawn later can overwrite a room's floors; whatever was placed on them then starts in mid-air.
TEST_F(psy_routes, everything_that_stands_starts_on_the_floor_it_was_placed_on) {
    constexpr int air = static_cast<int>(platform_tile_kind::empty);
    for (const psy_room& each : psy_rooms) {
        start(each.id, each.doors.front().feet - rt::vec2{0, standing_height});
        const rt::tile_layer& tiles = world().room().tiles;
        for (const auto& [spawner, height] : standing)
            for (const rt::placement& thing : placed(each.id, spawner)) {
                const rt::vec2 feet = thing.position + rt::vec2{0, height};
                SCOPED_TRACE(::testing::Message()
                             << world().room().name() << " " << spawner << " " << feet.x << " " << feet.y);
                // Both rows are needed. A mouse placed at y 841 has its feet at 864: an empty tile
                // there means that it floats, and a filled one at 863 that it is sunk in.
                EXPECT_NE(int{tiles.at(feet)}, air);
                EXPECT_EQ(int{tiles.at(feet - rt::vec2{0, 1})}, air);
            }
    }
}

TEST_F(psy_routes, everything_placed_is_a_class_and_has_a_point_to_itself) {
    // The range ends at psy_o, which has no row in the table above.
    expect_known_and_apart(rm::psy_a_00_04, rm::psy_o_08_02);
}

} // namespace
} // namespace nilo
