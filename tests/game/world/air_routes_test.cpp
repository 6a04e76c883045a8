#include "game/enemies/families.h"
#include "game/world/neighbours.h"
#include "playtest/distance_field.h"
#include "playtest/pilot.h"
#include "support/playing.h"

#include <set>

namespace nilo {
namespace {

struct air_room {
    rt::room_id id;
    double east_floor; ///< Where the path crosses into the next room.
};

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
constexpr double standing_height = 46;
constexpr rt::vec2 dream_entry{624, 864 - standing_height};

constexpr auto sights = std::to_array<std::string_view>(
    {"ao_all_checkpoint", "ao_all_amuletupgrade_spawner", "ao_all_nightcapupgrade_spawner",
     "ao_all_apupgrade_spawner", "ao_all_life_exploration_spawner", "ao_all_rainboworb_spawner",
     "ao_all_compendiumofdreams_spawner", "ao_air_sensei", "ao_air_darkgong"});

/// The rooms as they are at their worst: no crumbling block is left, and there is nobody to bounce off.
class air_routes : public playing {
protected:
    void start(rt::room_id wanted, rt::vec2 at, bool with_amulet) {
        stats().upgrade[apparel_slot::neck] = with_amulet;
        stats().player_currenthp = stats().player_maxhp;
        common().room_checkpoint = boss_room;
        player().settle();
        room(wanted, at);
        for (const char* name : {"ao_largeenemy_parent", "ao_all_temporaryblock_spawner", "ao_pickup_parent",
                                 "ao_all_nightcapupgrade_tracked"})
            for (rt::instance& each : world().all(kind_named(name))) each.remove();
        frames();
        common().damage_taken = 0;
    }

    std::vector<rt::placement> placed(rt::room_id where, std::string_view name) {
        std::vector<rt::placement> found;
        for (const rt::placement& each : assets().find(where)->placements)
            if (each.kind == name && step_to_owner(each.position).x == 0) found.push_back(each);
        return found;
    }

    bool way_east_is_open() {
        const playtest::distance_field east(world().room().tiles, playtest::beyond_core(eastward),
                                            world().room().bounds());
        return east.at(player().position()) != playtest::distance_field::unreachable;
    }

    playtest::pilot pilot{*this};
};

class air_room_routes : public air_routes, public ::testing::WithParamInterface<std::size_t> {
protected:
    const air_room& here = air_rooms[GetParam()];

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
    common().event_completion = true;
    for (const rt::vec2 from : entrances()) {
        SCOPED_TRACE(::testing::Message() << "from " << from.x << " " << from.y);
        const bool owned = past_amulet() || (here.id == amulet_room && from != west_entrance());
        for (const rt::vec2 heading : {eastward, westward}) {
            if (heading == westward && GetParam() == 0) continue;
            start(here.id, from, owned || (here.id == amulet_room && heading == eastward));
            EXPECT_TRUE(pilot.leave(heading)) << "heading " << heading.x;
            EXPECT_EQ(common().damage_taken, 0) << "heading " << heading.x;
        }
        for (const std::string_view name : sights)
            for (const rt::placement& sight : placed(here.id, name)) {
                // The niche in the lift shaft is entered from the next room.
                if (here.id == amulet_room && sight.position.x > 2176) continue;
                start(here.id, from, owned);
                EXPECT_TRUE(pilot.go_to(sight.position) && in(here.id)) << name;
                EXPECT_EQ(common().damage_taken, 0) << name;
            }
    }
}

TEST_P(air_room_routes, every_pit_has_a_way_out) {
    constexpr double cell = rt::tile_layer::cell_size;
    std::vector<rt::vec2> falls;
    for (const rt::placement& pit : placed(here.id, "ao_all_pitfall"))
        for (const double share : {0.1, 0.5, 0.9})
            falls.push_back(pit.position + rt::vec2{share * pit.scale.x * cell, 0});
    const std::vector<rt::placement> spikes = placed(here.id, "ao_all_spikes");
    for (std::size_t each = 1; each < spikes.size(); each += 4)
        falls.push_back(spikes[each].position + rt::vec2{cell / 2, 0});

    for (const rt::vec2 fall : falls) {
        start(here.id, fall - rt::vec2{0, 2 * standing_height}, past_amulet());
        ASSERT_TRUE(until([this] { return common().damage_taken > 0; }, 60)) << fall.x;
        EXPECT_TRUE(pilot.leave(here.id == amulet_room ? westward : eastward)) << fall.x;
        EXPECT_LE(common().damage_taken, 2) << fall.x;
    }
}

INSTANTIATE_TEST_SUITE_P(, air_room_routes, ::testing::Range<std::size_t>(0, air_rooms.size()),
                         [](const auto& row) { return std::string(1, static_cast<char>('a' + row.param)); });

TEST_F(air_routes, the_amulets_column_closes_the_only_way_east) {
    for (const bool owned : {false, true}) {
        start(amulet_room, {room_core.left + 1, 864 - standing_height}, owned);
        EXPECT_EQ(way_east_is_open(), owned);
    }
}

TEST_F(air_routes, the_niche_in_the_lift_shaft_can_be_entered_and_left) {
    const rt::vec2 book = placed(amulet_room, "ao_all_compendiumofdreams_spawner").at(0).position;
    start(amulet_room.next(), {room_core.left + 1, 384 - standing_height}, true);
    ASSERT_TRUE(pilot.go_to(rt::rect{0, book.y - 32, room_core.left, book.y + 32}) && in(amulet_room));
    EXPECT_TRUE(pilot.go_to(book));
    EXPECT_TRUE(pilot.leave(eastward) && pilot.leave(eastward));
}

TEST_F(air_routes, the_gong_bars_the_way_east_and_its_whole_wave_can_be_reached) {
    start(rm::air_f_05_00, {room_core.left + 1, 864 - standing_height}, false);
    EXPECT_FALSE(way_east_is_open());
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
    for (rt::room_id id = rm::air_a_00_00; id != boss_room.next(); id = id.next()) {
        std::set<std::pair<double, double>> taken;
        for (const rt::placement& each : assets().find(id)->placements) {
            EXPECT_NE(world().kinds().find(each.kind), nullptr) << each.kind;
            if (each.position == rt::vec2{}) continue;
            EXPECT_TRUE(taken.emplace(each.position.x, each.position.y).second)
                << each.kind << " in room " << id.number << " at " << each.position.x;
        }
    }
}

} // namespace
} // namespace nilo
