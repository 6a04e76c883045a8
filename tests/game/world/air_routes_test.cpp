/*
 * Sends an automatic pilot through the air rooms to prove that their exits, flags and sights can
 * be reached without damage and that no pit is a trap. A table of path heights gives the place
 * where the dreamer enters each room, and the parameterised tests run once per row. The amulet
 * divides the rooms: its own room is closed to the east without it, and the later ones are played
 * with it worn.
 */
#include "routes.h"

namespace nilo {
namespace {

struct air_room {
    rt::room_id id;
    double east_floor; ///< Where the path crosses into the next room.
};

// Must stay in the order of the rooms from west to east, because the row before a room supplies
// the height of its west entrance. The letter in a test's name also comes from the row's index.
constexpr auto air_rooms = std::to_array<air_room>({
    {rm::air_a_00_00, 672},
    {rm::air_b_01_00, 352},
    {rm::air_c_02_00, 864},
    {rm::air_d_03_00, 640},
    {rm::air_e_04_00, 864},
    {rm::air_f_05_00, 864},
    {rm::air_g_06_00, 864},
    {rm::air_h_07_00, 864},
    {rm::air_i_08_00, 384},
    {rm::air_j_09_00, 928},
    {rm::air_k_10_00, 288},
    {rm::air_l_11_00, 288},
    {rm::air_m_12_00, 288},
    {rm::air_n_13_00, 800},
});
constexpr rt::room_id amulet_room = rm::air_i_08_00;
constexpr rt::room_id boss_room = rm::air_o_14_00;
// The first room has no western neighbour, so the dreamer begins here, standing on a floor at 864.
constexpr rt::vec2 dream_entry{624, 864 - routes::standing_height};

constexpr auto air_sights = std::to_array<std::string_view>({"ao_air_sensei", "ao_air_darkgong"});

class air_routes : public routes {
protected:
    // Turns a yes or no about the amulet into the slot that the base expects. The base has to be
    // named in the call, since this method hides its start.
    void start(rt::room_id wanted, rt::vec2 at, bool with_amulet) {
        routes::start(wanted, at, with_amulet ? std::optional{apparel_slot::neck} : std::nullopt);
    }
};

class air_room_routes : public air_routes, public ::testing::WithParamInterface<std::size_t> {
protected:
    const air_room& here = air_rooms[GetParam()];

    // One step inside the western edge, standing at the height where the previous room's path
    // ends: the second room is entered at 672 less the standing height.
    rt::vec2 west_entrance() const {
        if (GetParam() == 0) return dream_entry;
        return {room_core.left + 1, air_rooms[GetParam() - 1].east_floor - standing_height};
    }

    /// The two doors and the flag. The boss lets nobody back out.
    std::vector<rt::vec2> entrances() {
        std::vector found{west_entrance()};
        if (here.id.next() != boss_room)
            found.push_back({room_core.right, here.east_floor - standing_height});
        for (const rt::placement& flag : placed(here.id, "ao_all_checkpoint"))
            found.push_back(flag.position + rt::vec2{0, 32 - standing_height});
        return found;
    }

    bool past_amulet() const { return here.id.number > amulet_room.number; }
};

TEST_P(air_room_routes, exits_flags_and_prizes_are_reached_unhurt_from_every_entrance) {
    // Events count as done here; otherwise the gong in rm::air_f_05_00 would bar the way east.
    common().event_completion = true;
    for (const rt::vec2 from : entrances()) {
        SCOPED_TRACE(::testing::Message() << "from " << from.x << " " << from.y);
        // Entering the amulet's room from the west is the one case there without it. A start at
        // the flag or the east door has it on.
        const bool owned = past_amulet() || (here.id == amulet_room && from != west_entrance());
        for (const rt::vec2 heading : {eastward, westward}) {
            // The first room has no way out to the west.
            if (heading == westward && GetParam() == 0) continue;
            // Each leg starts anew from the same entrance. Going east through the amulet's room
            // needs the amulet even from the west entrance, because the column closes that way
            // without it.
            start(here.id, from, owned || (here.id == amulet_room && heading == eastward));
            EXPECT_TRUE(pilot.leave(heading)) << "heading " << heading.x;
            EXPECT_EQ(common().damage_taken, 0) << "heading " << heading.x;
        }
        for (const std::string_view name : sights(air_sights))
            for (const rt::placement& sight : placed(here.id, name)) {
                // The niche in the lift shaft is entered from the next room.
                if (here.id == amulet_room && sight.position.x > 2176) continue;
                start(here.id, from, owned);
                // The room is checked too, so that matching coordinates in a neighbouring room do
                // not count as arrival.
                EXPECT_TRUE(pilot.go_to(sight.position) && in(here.id)) << name;
                EXPECT_EQ(common().damage_taken, 0) << name;
            }
    }
}

TEST_P(air_room_routes, every_pit_has_a_way_out) {
    // Without the amulet, the way out of its room is back to the west.
    expect_every_pit_left(here.id, here.id == amulet_room ? westward : eastward,
                          past_amulet() ? std::optional{apparel_slot::neck} : std::nullopt);
}

// Names the cases a to n, matching the letters in the room names; row 0 becomes a and row 13
// becomes n.
INSTANTIATE_TEST_SUITE_P(, air_room_routes, ::testing::Range<std::size_t>(0, air_rooms.size()),
                         [](const auto& row) { return std::string(1, static_cast<char>('a' + row.param)); });

TEST_F(air_routes, the_amulets_column_closes_the_only_way_east) {
    for (const bool owned : {false, true}) {
        start(amulet_room, {room_core.left + 1, 864 - standing_height}, owned);
        EXPECT_EQ(way_is_open(eastward), owned);
    }
}

TEST_F(air_routes, the_niche_in_the_lift_shaft_can_be_entered_and_left) {
    const rt::vec2 book = placed(amulet_room, "ao_all_compendiumofdreams_spawner").at(0).position;
    // The start is the west entrance of the next room, whose floor height of 384 is the east floor
    // of the amulet's room in the table.
    start(amulet_room.next(), {room_core.left + 1, 384 - standing_height}, true);
    // The target is a band 64 high around the book's height, just beyond the western edge, so he
    // must cross back at the niche and not by the path.
    ASSERT_TRUE(pilot.go_to(rt::rect{0, book.y - 32, room_core.left, book.y + 32}) && in(amulet_room));
    EXPECT_TRUE(pilot.go_to(book));
    // The first exit leads from the niche back into the next room, the second out through its far
    // side.
    EXPECT_TRUE(pilot.leave(eastward) && pilot.leave(eastward));
}

TEST_F(air_routes, the_gong_bars_the_way_east_and_its_whole_wave_can_be_reached) {
    // Started without marking events as done, so the gong still stands in the way.
    start(rm::air_f_05_00, {room_core.left + 1, 864 - standing_height}, false);
    EXPECT_FALSE(way_is_open(eastward));
    for (const rt::vec2 spot : std::to_array<rt::vec2>({{1090, 896},
                                                        {880, 700},
                                                        {1980, 700},
                                                        {1248, 448},
                                                        {1568, 448},
                                                        {1248, 896},
                                                        {1568, 896},
                                                        {1408, 1152}}))
        EXPECT_TRUE(pilot.go_to(rt::rect{-64, -64, 64, 64}.moved(spot))) << spot.x << " " << spot.y;
}

TEST_F(air_routes, everything_placed_is_a_class_and_has_a_point_to_itself) {
    expect_known_and_apart(rm::air_a_00_00, boss_room);
}

} // namespace
} // namespace nilo
