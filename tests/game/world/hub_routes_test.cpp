/*
 * Plays through the prologue, the bedroom and the highway to show that nobody gets stuck there,
 * skips a lesson or is hurt. Two tools share the work: a distance field tells from the tiles
 * whether a way exists, and the pilot actually walks it with the buttons. The tests gather the
 * reachable floors of a room, restart the dreamer on each and send him to the way out. Routes are
 * chained with &&, so they end at the first step that fails.
 */
#include "game/bodies/tile_probes.h"
#include "game/enemies/breakables.h"
#include "game/enemies/enemy.h"
#include "game/placing/neighbours.h"
#include "game/world/blockade.h"
#include "game/world/checkpoint.h"
#include "game/world/traps.h"
#include "playtest/distance_field.h"
#include "playtest/pilot.h"
#include "support/playing.h"

#include <cmath>

namespace nilo {
namespace {

constexpr double cell = rt::tile_layer::cell_size;
// From a floor up to the position of a dreamer who stands on it.
constexpr double standing_height = 46;
// Frames to wait after opening blockades before the way counts as free.
constexpr int blockade_fading = 40;

struct prologue_room {
    rt::room_id id;
    rt::vec2 entry;
};
constexpr prologue_room front_hall{rm::tut_d_03_00, {88, 850}};
constexpr prologue_room street{rm::tut_e_04_00, {88, 850}};
// The rooms with a lesson, in the order they are played. The street is kept apart, as the bus ends
// it instead of a door.
constexpr auto house = std::to_array<prologue_room>(
    {{rm::tut_a_00_00, {768, 850}}, {rm::tut_b_01_00, {88, 370}}, {rm::tut_c_02_00, {88, 370}}, front_hall});

constexpr auto highway = std::to_array(
    {rm::bed_b_00_01, rm::bed_b_01_01, rm::bed_c_00_02, rm::bed_c_01_02, rm::bed_d_00_03, rm::bed_d_01_03});

/// The prologue, the bedroom and the highway, for a dreamer without any upgrade.
class hub_routes : public playing {
protected:
    // Settles the dreamer first, so that he does not bring the motion of the previous route along,
    // and gives the room two frames to get going.
    void start(rt::room_id wanted, rt::vec2 at) {
        player().settle();
        room(wanted, at);
        frames(2);
    }

    /// As the room is once its lessons are learned.
    void start_unlocked(rt::room_id wanted, rt::vec2 at) {
        start(wanted, at);
        // The cast relies on this kind being an enemy. Rooms without the crate are passed over.
        if (auto* crate = first("ao_bed_crate_swordsitem")) static_cast<enemy*>(crate)->doom();
        open_blockades(world());
        frames(blockade_fading);
    }

    // The goal is a box two cells wide and high around the point. Ask the result with at() for any
    // other place; it answers unreachable when the tiles leave no way.
    playtest::distance_field ways_to(rt::vec2 point) {
        return {world().room().tiles, rt::rect{-cell, -cell, cell, cell}.moved(point),
                world().room().bounds()};
    }

    /// The middle of every stretch of floor in `area` that is connected to where the dreamer is.
    std::vector<rt::vec2> floors(const rt::rect& area) {
        const playtest::distance_field ways = ways_to(player().position());
        const auto is_floor = [&](double x, double y) {
            const auto clear = [&](double rise) { return !check_solid(world().room().tiles, {x, y - rise}); };
            // The probes just above the floor and at two and three cells make sure that a dreamer
            // fits there upright.
            return check_platform(world().room().tiles, {x, y}) && clear(1) && clear(2 * cell) &&
                   clear(3 * cell) && ways.at({x, y - standing_height}) != ways.unreachable;
        };
        std::vector<rt::vec2> found;
        // Starts three cells down, which keeps the highest probe within the area.
        for (double y = area.top + 3 * cell; y < area.bottom; y += cell)
            for (double x = area.left; x < area.right; x += cell) {
                const double from = x;
                while (x < area.right && is_floor(x, y)) x += cell;
                if (x > from) found.push_back({(from + x) / 2, y - standing_height});
            }
        // With no floor found, the loops of the callers would pass without having tried anything.
        EXPECT_FALSE(found.empty());
        return found;
    }

    /// A little above the doorstep of the room's way out.
    rt::vec2 door() {
        const rt::rect gate = first("ao_all_roomgate_fade")->shape().bounds();
        return {gate.centre().x, gate.bottom - standing_height};
    }

    /// The pilot is content to pass through a spot in mid-air.
    bool stand_at(rt::vec2 spot) {
        // Succeeds only if he comes to rest at exactly the height asked for. If he flew through
        // the spot and landed elsewhere, the pilot is sent again, up to four times.
        constexpr int most_tries = 4;
        for (int tries = 0; tries < most_tries; ++tries) {
            if (!pilot.go_to(rt::rect{-16, -8, 16, 1}.moved(spot))) return false;
            if (until([&] { return !player().jumping; }, 100) && player().y == spot.y) return true;
        }
        return false;
    }

    /// Up into the next row of rooms, straight through the ledge that hangs above `from`.
    bool jump_a_row(rt::vec2 from) {
        // Steering straight up only works from a standstill under the ledge, so the jump waits for
        // stand_at and another 20 frames.
        if (!stand_at(from)) return false;
        const rt::room_id below = world().room().id();
        frames(20);
        hold(button::a);
        // Being in another room is not enough: he has to have landed there, or he could drop back
        // into the one below.
        const bool landed = until([&] { return !in(below) && !player().jumping; }, 100);
        release(button::a);
        return landed;
    }

    /// The stack of springs needs no steering.
    bool ride_the_springs() {
        // A narrow, tall target: just 24 pixels wide, so that he is in line with the springs, at
        // whatever height he touches them.
        if (!pilot.go_to(rt::rect{660, 300, 684, 960})) return false;
        return until([&] { return in(rm::bed_c_00_02) && !player().jumping; }, 600);
    }

    /// Takes the highway's rooms one by one, toward the world gate.
    bool drive_to_the_dream() {
        if ((in(rm::bed_b_00_01) || in(rm::bed_b_01_01)) && !pilot.leave(southward)) return false;
        if (in(rm::bed_d_00_03) && !ride_the_springs()) return false;
        if (in(rm::bed_d_01_03) && !jump_a_row({1420, 338})) return false;
        if (in(rm::bed_c_01_02) && !pilot.leave(westward)) return false;
        // Looked up only now, in the room that the steps have led to. If they led elsewhere there
        // is no gate, and the route has failed.
        const rt::instance* gate = first("ao_all_worldgate");
        return gate && pilot.go_to(gate->position() - rt::vec2{0, standing_height}) && in(rm::psy_a_00_04);
    }

    void walk_to_the_painting() {
        hold(button::right);
        frames_until([&] { return player().x >= first("ao_bed_painting")->x; });
        release(button::right);
        frames(30);
    }

    // Holds the button until the dialog answers, then needs control back before the pilot can
    // walk. It counts as done only when the door has really led to the street.
    bool a_thought_opens_the_door() {
        hold(button::y);
        const bool answered = until([&] { return common().dialog_active; }, 100);
        release(button::y);
        pilot.await_control();
        return answered && pilot.go_to(door()) && in(street.id);
    }

    void wake_up() {
        for (const button each : {button::select, button::right, button::a}) press(each);
        // Waking up leads to the bedroom or to the start of the prologue, and callers that care
        // have to check which.
        frames_until([&] { return in(rm::bed_a_00_00) || in(rm::tut_a_00_00); });
        finish_transition();
    }

    playtest::pilot pilot{*this};
};

// Each room is entered with its lesson still to be learned. The field is built from the door and
// asked about the entry: no way may exist, or the lesson could be skipped.
TEST_F(hub_routes, no_lesson_of_the_house_can_be_walked_around) {
    for (const prologue_room& each : house) {
        start(each.id, each.entry);
        EXPECT_EQ(ways_to(door()).at(each.entry), playtest::distance_field::unreachable) << each.id.number;
    }
}

TEST_F(hub_routes, every_floor_of_the_house_leads_on_unhurt) {
    for (const prologue_room& each : house) {
        start_unlocked(each.id, each.entry);
        for (const rt::vec2 floor : floors(world().room().bounds())) {
            // Started anew for each floor, since the pilot leaves the room each time he succeeds.
            start_unlocked(each.id, each.entry);
            player().move_to(floor);
            EXPECT_TRUE(pilot.go_to(door()) && !in(each.id))
                << each.id.number << ": " << floor.x << " " << floor.y;
        }
    }
    // Covers all the walks together, as the damage adds up over the whole test.
    EXPECT_EQ(common().damage_taken, 0);
}

TEST_F(hub_routes, the_bus_meets_whoever_comes_down_anywhere_past_it) {
    // This first visit only serves to read where the bus stands and how wide the street is.
    start(street.id, street.entry);
    const double from = first("ao_bed_comabus")->x + 1;
    const double to = world().room().width() - 2 * cell;
    for (const double share : {0.0, 0.5, 1.0}) {
        // Dropped from y 400 just past the bus, halfway and near the far end: the shares 0, 0.5
        // and 1 of the stretch.
        start(street.id, {from + share * (to - from), 400});
        hold(button::right);
        EXPECT_TRUE(until([&] { return in(rm::bed_a_00_00); }, 600)) << share;
        release(button::right);
        pilot.await_control();
    }
}

TEST_F(hub_routes, the_hall_refills_mana_that_was_spent_before_it_also_after_waking_up) {
    data().progress.story_unlocked = 1;
    // Starts with nothing, so any mana found at the painting must have come from the hall itself.
    stats().player_currentmp = 0;
    start(front_hall.id, front_hall.entry);
    walk_to_the_painting();
    EXPECT_GE(stats().player_currentmp, data().thoughts.active_cost);

    // Waking starts the prologue anew and takes the mana away, so the stars have to come back.
    wake_up();
    ASSERT_EQ(stats().player_currentmp, 0);
    start(front_hall.id, front_hall.entry);
    walk_to_the_painting();
    EXPECT_TRUE(a_thought_opens_the_door());
}

TEST_F(hub_routes, a_thought_spent_far_from_the_painting_counts_too) {
    // Exactly enough for one thought, used at the entry without walking up to the painting.
    stats().player_currentmp = data().thoughts.active_cost;
    start(front_hall.id, front_hall.entry);
    EXPECT_TRUE(a_thought_opens_the_door());
}

TEST_F(hub_routes, every_floor_of_the_bedroom_can_be_reached_and_left_for_the_machine) {
    const rt::vec2 machine = first("ao_bed_somnivex")->position();
    for (const rt::vec2 floor : floors(world().room().bounds()))
        EXPECT_TRUE(pilot.go_to(floor) && pilot.go_to(machine)) << floor.x << " " << floor.y;
}

// The machine takes the dreamer to the highway at the place where he used it. Each spot, up to 104
// pixels to either side, must therefore have a floor at the same height there: after 20 frames he
// may not have sunk at all.
TEST_F(hub_routes, the_highway_has_a_floor_wherever_the_machine_can_be_used) {
    const rt::vec2 machine{first("ao_bed_somnivex")->x, player().y};
    for (const double aside : {-104, 0, 104}) {
        start(rm::bed_c_00_02, machine + rt::vec2{aside, 0});
        frames(20);
        EXPECT_EQ(player().position(), (machine + rt::vec2{aside, 0}));
    }
}

TEST_F(hub_routes, every_floor_of_the_highway_leads_to_the_dream) {
    constexpr rt::vec2 open_sky{1000, 400};
    for (const rt::room_id each : highway) {
        start(each, open_sky);
        // Only the core is searched, since what lies outside it belongs to the neighbouring rooms,
        // which have their own turn.
        for (const rt::vec2 floor : floors(room_core)) {
            start(each, floor);
            EXPECT_TRUE(drive_to_the_dream())
                << "from " << each.number << ": " << floor.x << " " << floor.y << ", stuck in "
                << world().room().name() << ": " << player().x << " " << player().y;
        }
    }
}

TEST_F(hub_routes, the_detour_over_the_diner_reaches_the_spare_life) {
    start(rm::bed_c_00_02, {1000, 818});
    const int lives = stats().player_lives;
    ASSERT_TRUE(pilot.go_to(rt::vec2{1700, 562}));
    // The pilot does not take this stretch; right is simply held until x 2250, and then he is left
    // to land before the next jump.
    hold(button::right); // Over the spring, and onto the ledge.
    frames_until([&] { return player().x > 2250; });
    release(button::right);
    frames_until([&] { return !player().jumping; });
    ASSERT_TRUE(jump_a_row({2330, 338}));
    ASSERT_TRUE(pilot.leave(eastward) && in(rm::bed_b_01_01));
    ASSERT_TRUE(pilot.go_to(rt::vec2{2340, 690}) && pilot.leave(eastward));
    ASSERT_TRUE(pilot.go_to(first("ao_all_life_exploration_spawner")->position()));
    frames_until([&] { return stats().player_lives > lives; });
}

TEST_F(hub_routes, nothing_at_home_but_the_bus_can_hurt_and_no_flag_holds_a_restart) {
    const auto no_flag = [&](rt::room_id each) {
        EXPECT_EQ(world().count<ao_all_checkpoint>() + world().count<ao_all_dummypoint>(), 0) << each.number;
    };
    for (const prologue_room& each : {house[0], house[1], house[2], front_hall, street}) {
        start(each.id, each.entry);
        no_flag(each.id);
        EXPECT_EQ(world().count<rt::instance>(all_traps), 0) << each.id.number;
        // A thing fails if either its row is marked harmful or it carries damage of its own.
        for (const enemy& thing : world().all<enemy>())
            EXPECT_FALSE(thing.row().arms.harmful || thing.player_damage > 0) << each.id.number;
    }
    // The highway is looked through for flags only.
    for (const rt::room_id each : highway) {
        start(each, {1000, 400});
        no_flag(each);
    }
}

TEST_F(hub_routes, crates_stand_on_the_grid_in_cells_that_the_terrain_leaves_open) {
    std::vector<rt::room_id> rooms{rm::tut_c_02_00};
    rooms.insert(rooms.end(), highway.begin(), highway.end());
    int crates = 0;
    for (const rt::room_id each : rooms) {
        start(each, {1000, 400});
        const rt::room_asset& plan = *world().assets().find(each);
        for (const enemy& thing : world().all<enemy>()) {
            const auto* crate = dynamic_cast<const ao_all_crate_tracked*>(&thing);
            if (!crate) continue;
            ++crates;
            // Both remainders are 0 on the grid, and as neither is negative their sum is 0 only
            // then.
            EXPECT_EQ(std::fmod(crate->x, cell) + std::fmod(crate->y, cell), 0)
                << each.number << ": " << crate->x;
            // A crate is two cells wide and high around its position. For one at ten cells, half a
            // cell to either side gives 9.5 and 10.5, so columns 9 and 10; with the rows that
            // makes its four cells, each of which must be empty in the plan.
            for (const double dx : {-cell / 2, cell / 2})
                for (const double dy : {-cell / 2, cell / 2}) {
                    const auto column = static_cast<int>((crate->x + dx) / cell);
                    const auto row = static_cast<int>((crate->y + dy) / cell);
                    EXPECT_EQ(plan.tiles[row * plan.columns + column], 0) << each.number << ": " << crate->x;
                }
        }
    }
    // Guards against the checks having passed because no crates were found.
    EXPECT_GT(crates, 1);
}

TEST_F(hub_routes, the_void_is_entered_only_after_a_warning) {
    start(rm::bed_d_01_03, {900, 946});
    hold(button::right);
    // Walking on leads either to the dialog or into the void, and whichever comes first ends the
    // wait. Still being in the room afterwards means that the warning came first.
    frames_until([&] { return common().dialog_active || in(rm::unk_a_00_00); });
    ASSERT_TRUE(in(rm::bed_d_01_03));
    EXPECT_TRUE(pilot.go_to(first("ao_all_voidgate")->position() - rt::vec2{0, standing_height}));
    EXPECT_TRUE(in(rm::unk_a_00_00));
}

TEST_F(hub_routes, dreams_without_an_end_are_left_by_waking_up) {
    for (const rt::room_id each : {rm::unk_a_00_00, rm::psy_a_00_04}) {
        room(each);
        frames(30);
        // After 30 frames he has to be standing, so these dreams have ground where he arrives.
        EXPECT_FALSE(player().jumping);
        wake_up();
        EXPECT_TRUE(in(rm::bed_a_00_00));
    }
}

} // namespace
} // namespace nilo
