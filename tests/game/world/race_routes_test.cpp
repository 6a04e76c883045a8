#include "ids/paths.h"
#include "routes.h"
#include "runtime/world/path.h"

namespace nilo {
namespace {

struct race_room {
    rt::room_id id;
    double west_floor; ///< Where the course comes in from the room before.
};

constexpr auto race_rooms = std::to_array<race_room>({
    {rm::rac_a_00_00, 544},
    {rm::rac_b_01_00, 576},
    {rm::rac_c_02_00, 512},
    {rm::rac_d_03_00, 320},
    {rm::rac_e_04_00, 352},
    {rm::rac_f_05_00, 704},
});
constexpr rt::vec2 race_entry{640, 544 - routes::standing_height};
constexpr double start_line = 1024;
constexpr rt::vec2 finish_line{2208, 288}; ///< On the clock tower's roof in the last room.
constexpr int rival_frames = 3240;         ///< Ticktock's 54 seconds.

class race_room_routes : public routes, public ::testing::WithParamInterface<std::size_t> {
protected:
    const race_room& here = race_rooms[GetParam()];
    bool first() const { return GetParam() == 0; }
    bool last() const { return GetParam() + 1 == race_rooms.size(); }

    rt::vec2 west_entrance() const {
        if (first()) return race_entry;
        return {room_core.left + 1, here.west_floor - standing_height};
    }
    rt::vec2 east_entrance() const {
        return {room_core.right, race_rooms[GetParam() + 1].west_floor - standing_height};
    }
};

// The race is a bonus round that either story dream leads to, so no room may ask for an upgrade.
TEST_P(race_room_routes, the_course_runs_on_unhurt_both_ways_without_an_upgrade) {
    start(here.id, west_entrance());
    if (last()) {
        EXPECT_TRUE(pilot.go_to(rt::rect{finish_line.x, 0, room_core.right, finish_line.y}));
    } else {
        EXPECT_TRUE(pilot.leave(eastward));
    }
    EXPECT_EQ(common().damage_taken, 0);
    if (first()) return;
    start(here.id, last() ? finish_line - rt::vec2{0, standing_height} : east_entrance());
    EXPECT_TRUE(pilot.leave(westward));
    EXPECT_EQ(common().damage_taken, 0);
}

TEST_P(race_room_routes, every_pit_has_a_way_out) {
    // The last room is closed to the east, behind the finish.
    expect_every_pit_left(here.id, last() ? westward : eastward, std::nullopt);
}

// A steady player who falls nowhere and meets every lift, ferry and wheel as it comes beats Ticktock, though
// not by much: a run with a fall into a pit or two and a lift missed loses.
TEST_F(routes, a_steady_run_from_the_start_to_the_finish_beats_the_rival_by_a_little) {
    start(rm::rac_a_00_00, race_entry);
    ASSERT_TRUE(pilot.go_to(rt::rect{start_line, 0, start_line + 64, room_core.bottom}));
    const std::int64_t started = world().frame();
    for (std::size_t room = 1; room < race_rooms.size(); ++room)
        ASSERT_TRUE(pilot.leave(eastward) && in(race_rooms[room].id)) << room;
    ASSERT_TRUE(pilot.go_to(rt::rect{finish_line.x, 0, room_core.right, finish_line.y}));
    const std::int64_t took = world().frame() - started;
    EXPECT_LT(took, rival_frames);
    EXPECT_GT(took, rival_frames - 10 * 60);
    EXPECT_EQ(common().damage_taken, 0);
}

// The rival's clock shows 54.0 s when it wins, so its course must take that long to fly, and end past the
// line.
TEST_F(routes, the_rivals_course_takes_its_54_seconds_and_ends_past_the_finish) {
    constexpr double rival_speed = 6.48;
    const rt::path course = rt::baked_path(assets(), pth::rac_course);
    EXPECT_NEAR(course.length() / rival_speed, rival_frames, 6);
    const double finish_in_first_room = finish_line.x + ((race_rooms.size() - 1) * room_cell_size.x);
    EXPECT_GT(course.points().back().x, finish_in_first_room);
    EXPECT_EQ(rt::baked_path(assets(), pth::rac_deceleration).points().front(), rt::vec2{});
}

// The moat between the gear teeth has no pit floor: a fall there costs only the climb back out.
TEST_F(routes, a_fall_between_the_gear_teeth_is_climbed_out_of_unhurt) {
    constexpr double moat_floor = 896;
    for (const double gap : {850, 1070, 1300, 1520}) {
        start(rm::rac_b_01_00, {gap, moat_floor - standing_height});
        EXPECT_TRUE(pilot.leave(eastward)) << gap;
        EXPECT_EQ(common().damage_taken, 0) << gap;
    }
}

TEST_F(routes, everything_placed_in_the_race_is_a_class_and_has_a_point_to_itself) {
    expect_known_and_apart(race_rooms.front().id, race_rooms.back().id);
}

INSTANTIATE_TEST_SUITE_P(, race_room_routes, ::testing::Range<std::size_t>(0, race_rooms.size()),
                         [](const auto& row) { return std::string(1, static_cast<char>('a' + row.param)); });

} // namespace
} // namespace nilo
