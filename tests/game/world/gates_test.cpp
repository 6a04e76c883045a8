/*
 * Tests leaving a room by its edges, by fade and world gates and by defeat, and the flags that
 * decide where a run restarts. Seamless gates shift the dreamer and what is near him by the size
 * of a room's core, 1920 by 832 pixels, while a fade gate keeps his offset from the gate. Flags
 * write to common().room_checkpoint, and a defeat plays a transition that ends at the flag. The
 * tests place things before the entry, move the dreamer to an exact pixel and play single frames.
 */
#include "game/families/pa_parent.h"
#include "game/player/hurt.h"
#include "game/world/checkpoint.h"
#include "ids/sounds.h"
#include "level.h"

#include <algorithm>

namespace nilo {
namespace {

class gates : public level {
public:
    // Else each of the empty rooms would take the dreamer to its entry.
    gates() { common().room_checkpoint = empty_room; }
};

// The core reaches from 480 to 2400 and from 288 to 1120. A dreamer at 2401 arrives at 2401 - 1920
// = 481, one pixel inside the opposite edge, so the gate on that side does not send him straight
// back.
TEST_F(gates, each_seamless_gate_fires_one_pixel_past_its_edge) {
    struct crossing {
        const char* gate;
        rt::vec2 on_edge, beyond, shift;
    };
    for (const crossing& each : {crossing{"ao_all_rightgate_perfect", {2400, 700}, {2401, 700}, {-1920, 0}},
                                 {"ao_all_leftgate_perfect", {480, 700}, {479, 700}, {1920, 0}},
                                 {"ao_all_upgate_perfect", {900, 288}, {900, 287}, {0, 832}},
                                 {"ao_all_downgate_perfect", {900, 1120}, {900, 1121}, {0, -832}}}) {
        room(other_room);
        spawn(each.gate, {});
        for (const rt::vec2 at : {each.on_edge, each.beyond}) {
            // Checked before each move, so the second pass confirms that standing exactly on the
            // edge did not fire the gate.
            EXPECT_TRUE(in(other_room)) << each.gate;
            player().settle();
            player().move_to(at);
            frames();
        }
        EXPECT_FALSE(in(other_room)) << each.gate;
        EXPECT_EQ(player().position(), each.beyond + each.shift) << each.gate;
    }
}

// A crate is taken from x 1856 on, 64 pixels short of 1920, and one at 1855 stays. The firework
// comes along from as far back as 1600. Whatever comes is shifted by -1920, as 2336 becomes 416.
TEST_F(gates, what_is_near_the_edge_comes_along_once) {
    place({.kind = "ao_all_rightgate_perfect", .properties = {leads_to(other_room)}});
    enter_empty_room();
    const double crate_y = floor_y - 32;
    const rt::instance_id crate = spawn("ao_all_crate_tracked", {1920 - 64, crate_y}).id();
    const rt::instance_id near_crate = spawn("ao_all_crate_tracked", {2336, crate_y}).id();
    const rt::instance_id left_behind = spawn("ao_all_crate_tracked", {1920 - 65, crate_y}).id();
    const rt::instance_id effect = spawn("ao_all_effects_firework", {1600, 500}).id();
    const rt::instance_id pickup = spawn("ao_all_majorawareness_tracked", {2200, 400}).id();
    player().move_to({2401, standing_y});
    frames();

    ASSERT_TRUE(in(other_room));
    EXPECT_FALSE(world().find(left_behind));
    for (const auto& [id, x] : {std::pair{crate, -64}, {near_crate, 416}, {effect, -320}, {pickup, 280}}) {
        ASSERT_TRUE(world().find(id)) << x;
        EXPECT_EQ(world().find(id)->x, x);
        // To cross, a thing must outlive its room. The mark has to be gone afterwards, or the
        // thing would go on into later rooms as well.
        EXPECT_FALSE(world().find(id)->persistent);
    }
    EXPECT_TRUE(solid_at({416, crate_y}));
}

TEST_F(gates, at_a_corner_only_one_gate_fires) {
    place({.kind = "ao_all_rightgate_perfect", .properties = {leads_to(other_room)}});
    place({.kind = "ao_all_upgate_perfect", .properties = {leads_to(other_room)}});
    enter_empty_room();
    // Beyond the right edge and above the top one at once, so both gates have reason to fire.
    player().move_to({2410, 200});
    frames();
    ASSERT_TRUE(in(other_room));
    // Two conditions are compared here. The right gate alone gives x 490 and y 200, true and
    // false; the upper one alone gives x 2410 and y 1032, false and true. Both together or neither
    // would make them equal.
    EXPECT_NE(player().x<2400, player().y> 288);
}

// A fallen dreamer drops through the floor as the iris closes on him; the room below, or beyond a fade gate
// that he drops through, is no part of his run.
TEST_F(gates, a_fallen_dreamer_drops_past_a_gate_and_restarts_at_the_flag) {
    place({.kind = "ao_all_checkpoint", .position = {1300, floor_y - 32}});
    for (const rt::placement& gate :
         {rt::placement{.kind = "ao_all_downgate_perfect", .properties = {leads_to(other_room)}},
          {.kind = "ao_all_roomgate_fade", .position = {1200, 1000}, .properties = {leads_to(other_room)}}}) {
        place(gate);
        enter_empty_room();
        // A dreamer still invulnerable from an earlier pass would not take the blow.
        player().timers.stop(pc_all_nilo::invulnerable_timer);
        hurt_player(player(), 2 * stats().player_maxhp);
        bool left = false;
        double lowest = player().y;
        // No frame is played before this, so the defeat has to start its transition at once. He is
        // watched throughout, since a visit to the other room could be over by the end.
        while (common().transition_active && !left) {
            frames();
            left = in(other_room);
            lowest = std::max(lowest, player().y);
        }
        EXPECT_FALSE(left) << gate.kind;
        // Shows that the fall did go past the gate; otherwise staying in the room would prove
        // nothing.
        EXPECT_GT(lowest, 1120) << gate.kind << ": he fell past the edge";
        EXPECT_TRUE(in(empty_room)) << gate.kind;
        EXPECT_EQ(player().position(), (rt::vec2{1300, standing_y})) << gate.kind;
        // Takes away the gate, placed last, and leaves the flag for the next pass.
        placements().pop_back();
        // The iris opens on after control returns; the next defeat closes it from wide open.
        constexpr int opening_after_control = 40;
        frames(opening_after_control);
    }
}

// The dreamer is 20 pixels right of the gate and arrives 20 right of the target, at 620; the
// attached effect goes from 1530 to 630 likewise. A target_y of -1 leaves his height as it was.
TEST_F(gates, a_fade_gate_keeps_the_offset_and_takes_only_attached_attacks) {
    place({.kind = "ao_all_roomgate_fade",
           .position = {1500, 700},
           .properties = {leads_to(other_room), {"target_x", "600"}, {"target_y", "-1"}}});
    enter_empty_room();
    spawn("ao_all_effects_firework", {1530, 600}).as<pa_parent>()->attached = true;
    spawn("ao_all_effects_firework", {1540, 600});
    player().x = 1520;
    frames();
    EXPECT_TRUE(in(other_room));
    EXPECT_EQ(player().position(), (rt::vec2{620, standing_y}));
    EXPECT_EQ(common().transition_alpha, 1);
    ASSERT_EQ(count("ao_all_effects_firework"), 1);
    EXPECT_EQ(first("ao_all_effects_firework")->x, 630);
}

TEST_F(gates, the_world_gate_starts_a_run_of_the_chosen_dream) {
    enter_empty_room();
    common().room_checkpoint = rm::bed_a_00_00;
    shell().selection.dream_target = 11;
    // Set to something other than 0, as is the timer below, so that the reset at the start of a
    // run can be seen.
    common().star_collected = common().damage_taken = 5;
    player().timers.arm(pc_all_nilo::invulnerable_timer, 50);
    spawn("ao_all_worldgate", {player().x, floor_y});
    frames();
    EXPECT_TRUE(in(rm::wat_a_00_00));
    EXPECT_EQ(player().position(), (rt::vec2{480, standing_y}));
    EXPECT_EQ(common().dream_sync, 599);
    EXPECT_EQ(common().star_collected + common().damage_taken, 0);
    EXPECT_FALSE(player().invulnerable());
    EXPECT_EQ(count("ui_gui_zonetitletext"), 1);
}

using checkpoints = level;

// The flag hangs far above the dreamer. At 1299 nothing is recorded; at 1300 the checkpoint moves
// although the flag is not raised yet. Only when it is brought near him does it rise, over 20
// frames and with a single sound.
TEST_F(checkpoints, a_flag_records_by_x_alone_and_rises_when_it_is_seen) {
    place({.kind = "ao_all_checkpoint", .position = {1300, 300}});
    enter_empty_room(1299);
    auto& flag = *world().first<ao_all_checkpoint>();
    EXPECT_EQ(common().room_checkpoint, rm::bed_a_00_00);

    player().x = 1300;
    frames();
    EXPECT_EQ(common().room_checkpoint, empty_room);
    EXPECT_EQ(flag.flag_xscale, 0);

    // Empties what was heard so far, so that the count below covers the rising alone.
    take_sounds();
    flag.y = standing_y - 240;
    EXPECT_EQ(frames_until([&] { return flag.flag_xscale == 1; }), 20);
    EXPECT_EQ(times_heard(snd::se_all_rankup), 1);
}

TEST_F(checkpoints, an_earlier_flag_is_up_and_never_moves_the_checkpoint_back) {
    place({.kind = "ao_all_checkpoint", .position = {600, 736}}, other_room);
    place({.kind = "ao_all_dummypoint", .properties = {{"flag_checkpoint", "99"}}}, other_room);
    common().room_checkpoint = empty_room;
    // He enters at 700, already past the flag at 600, which would record this room if it did not
    // lie before the checkpoint.
    room(other_room, rt::vec2{700, standing_y});
    EXPECT_EQ(common().room_checkpoint, empty_room);
    EXPECT_EQ(world().first<ao_all_checkpoint>()->flag_xscale, 1);
    EXPECT_EQ(world().first<ao_all_dummypoint>()->flag_xscale, 0);
}

TEST_F(checkpoints, a_defeat_restarts_at_the_flag_facing_its_way) {
    place({.kind = "ao_all_checkpoint", .position = {1300, floor_y - 32}, .scale = {-1, 1}});
    enter_empty_room(1200);
    // With one point of health left, the first touch of the spikes is a defeat. They stand beside
    // his entry at 1200, short of the flag.
    stats().player_currenthp = 1;
    spawn("ao_all_spikes", {1190, floor_y - 32});
    frames_until([&] { return common().transition_active; });
    finish_transition();
    EXPECT_TRUE(in(empty_room));
    EXPECT_EQ(player().position(), (rt::vec2{1300, standing_y}));
    // The flag was placed mirrored, and the dreamer takes his direction from it.
    EXPECT_EQ(player().anim_dir, -1);
}

} // namespace
} // namespace nilo
