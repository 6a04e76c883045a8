/*
 * Runs small scenes in a whole world, frame by frame, and compares the notes its probes leave with
 * the order that the rules of a frame promise. A typical test makes probes or enters a room,
 * attaches reactions, calls run and then checks the notes, the state or the vertices in the
 * canvas's list. The fixture names are aliases of one class and only group the tests. Reactions
 * stay attached until they are removed, and taking notes empties the journal, so the order of
 * these calls matters.
 */
#include "runtime/drawing/canvas.h"
#include "runtime/particles.h"
#include "runtime/probe.h"
#include "runtime/world/path.h"

namespace rt::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using frame = probed_world;
using timers = probed_world;
using instances = probed_world;
using rooms = probed_world;

/// Leaves every handler as it is.
struct quiet final : instance {
    static constexpr rt::kind class_kind{"quiet"};
};

// A phase goes through the instances in the order they were made before the next phase begins.
// Drawing goes by falling depth: b and e at 5, in order of creation, then a, then d at -3. The
// invisible c gets the other phases but neither draw nor overlay. A timer armed with 1 fires in
// the next frame.
TEST_F(frame, runs_phase_by_phase_and_draws_from_back_to_front) {
    make("a").timers.arm(0, 1);
    make("b").depth = 5;
    make("c").visible = false;
    make("d").depth = -3;
    make("e").depth = 5;
    notes.clear();
    run();
    EXPECT_THAT(notes, ElementsAre("a input", "b input", "c input", "d input", "e input", "a begin",
                                   "b begin", "c begin", "d begin", "e begin", "a timer0", "a step", "b step",
                                   "c step", "d step", "e step", "a settle", "b settle", "c settle",
                                   "d settle", "e settle", "b draw", "e draw", "a draw", "d draw",
                                   "b overlay", "e overlay", "a overlay", "d overlay"));
}

TEST_F(frame, a_room_change_waits_for_its_phase_and_skips_the_rest) {
    make("a").persistent = true;
    make("b");
    // b still gets its step, but settle and drawing are skipped. b is dropped with clean_up and no
    // destroy, while the persistent a goes on to room_start, even though the room asked for is the
    // one it is in.
    reactions["a step"] = [&](instance&) { world.go_to(attic); };
    run();
    EXPECT_THAT(take({"step", "settle", "draw", "room_", "clean_up", "destroy"}),
                ElementsAre("a step", "b step", "a room_end", "b room_end", "b clean_up", "a room_start"));
}

// Whichever phase asks, the frame ends with it; the drawing handlers count as one phase, so that no picture
// is left half made.
TEST_F(frame, a_room_change_asked_in_any_phase_ends_the_frame_there) {
    const std::vector<std::string> phases{"a input", "a begin", "a timer0", "a step", "a settle", "a draw"};
    for (std::size_t asking = 1; asking < phases.size(); ++asking) {
        SCOPED_TRACE(phases[asking]);
        probe& a = make("a");
        a.persistent = true;
        a.timers.arm(0, 1);
        reactions = {{phases[asking], [&](instance&) { world.go_to(stage); }}};
        notes.clear();
        run();
        // The expected notes include the asking phase: for "a timer0" at index 2 they are input,
        // begin and timer0, then room_end and room_start.
        std::vector<std::string> expected(phases.begin(),
                                          phases.begin() + static_cast<std::ptrdiff_t>(asking) + 1);
        if (phases[asking] == "a draw") expected.emplace_back("a overlay");
        expected.insert(expected.end(), {"a room_end", "a room_start"});
        EXPECT_EQ(notes, expected);
        EXPECT_EQ(world.room().id(), stage);
        reactions.clear();
        // a is persistent and would otherwise come along into the next round.
        a.destroy();
        enter(attic);
    }
}

TEST_F(frame, raises_the_lesser_events) {
    probe& a = make("a", {10, 10});
    a.sprite = square;
    a.image_speed = 1.5;
    // The path is 40 long: 10 down, then 30 left. Two frames cover 30 and end at (-10, 20); the
    // third reaches the end at (-20, 20), where the probe also counts as outside.
    a.follow(path({{10, 10}, {10, 20}, {-20, 20}}), 15, path_origin::room);
    input.pads[3].connected = true;
    run(2);
    EXPECT_EQ(a.position(), (vec2{-10, 20}));
    EXPECT_THAT(take({"pads", "looped", "arrived", "outside"}), ElementsAre("a pads"));
    run();
    EXPECT_THAT(take({"pads", "looped", "arrived", "outside"}),
                ElementsAre("a looped", "a arrived", "a outside"));
    // The index goes 1.5, 3, 4.5; passing 4 raises the loop and leaves 0.5.
    EXPECT_EQ(a.image_index, 0.5);
}

TEST_F(frame, follows_a_path_from_any_share_of_it_in_room_places_or_from_where_it_stands) {
    const path course({{0, 0}, {32, 0}, {32, 32}}); // 64 long
    const struct {
        const char* what;
        // For a follower the path is shifted so that the point at the starting share lies where
        // the probe stands: with 0.5 the corner (32, 0) falls on (100, 100), and the next 8 lead
        // down to (100, 108).
        path_origin origin;
        double from;
        double speed;
        // Where follow itself puts the probe, before a frame has run.
        vec2 placed;
        vec2 after_a_frame;
        // The share of the length covered after the frame: from the corner, 32 + 8 = 40 of 64 is
        // 0.625.
        double share;
    } cases[] = {
        {"from the start", path_origin::room, 0, 8, {0, 0}, {8, 0}, 0.125},
        {"from a corner", path_origin::room, 0.5, 8, {32, 0}, {32, 8}, 0.625},
        {"back from the end", path_origin::room, 1, -16, {32, 32}, {32, 16}, 0.75},
        {"a share is held to the path", path_origin::room, -3, 8, {0, 0}, {8, 0}, 0.125},
        {"where it stands", path_origin::follower, 0, 8, {100, 100}, {108, 100}, 0.125},
        {"where it stands, from a corner", path_origin::follower, 0.5, 8, {100, 100}, {100, 108}, 0.625},
    };
    for (const auto& each : cases) {
        probe& a = make(each.what, {100, 100});
        a.follow(course, each.speed, each.origin, each.from);
        EXPECT_EQ(a.position(), each.placed) << each.what;
        run();
        EXPECT_EQ(a.position(), each.after_a_frame) << each.what;
        EXPECT_EQ(a.path_position(), each.share) << each.what;
        a.destroy();
    }
}

TEST_F(frame, a_path_is_left_at_its_end_with_one_event_and_its_place_can_be_set) {
    probe& a = make("a");
    a.follow(path({{0, 0}, {0, 64}}), 16, path_origin::room);
    run();
    // Moves the probe at once, to 32 of 64; the next frame brings it to 48, a share of 0.75.
    a.set_path_position(0.5);
    EXPECT_EQ(a.position(), (vec2{0, 32}));
    run();
    EXPECT_TRUE(take({"arrived"}).empty());
    EXPECT_EQ(a.path_position(), 0.75);
    run(3);
    EXPECT_THAT(take({"arrived"}), ElementsAre("a arrived"));
    EXPECT_FALSE(a.on_path());
    EXPECT_EQ(a.path_position(), 0);
    EXPECT_EQ(a.position(), (vec2{0, 64}));

    // A run-out taken up at the end goes on from there; a stopped path moves nothing.
    reactions["a arrived"] = [](instance& self) {
        static_cast<probe&>(self).follow(path({{0, 0}, {8, 0}}), 4, path_origin::follower);
    };
    a.follow(path({{0, 0}, {0, 4}}), 4, path_origin::room);
    // The first frame ends at (0, 4), where the reaction takes up the new path; the second goes 4
    // along it.
    run(2);
    EXPECT_EQ(a.position(), (vec2{4, 4}));
    a.stop_path();
    a.set_path_position(1);
    run();
    EXPECT_EQ(a.position(), (vec2{4, 4}));
}

TEST_F(frame, path_ends_are_a_phase_of_their_own) {
    // A path of one point has no length, so both probes arrive in their first frame. Arrivals come
    // after the steps and before the outside checks: the change that b asks for leaves no outside
    // notes, though both stand at (-50, -50).
    for (const char* label : {"a", "b"})
        make(label, {-100, -100}).follow(path({{-50, -50}}), 1, path_origin::room);
    reactions["b arrived"] = [&](instance&) { world.go_to(attic); };
    run();
    EXPECT_THAT(take({"step", "arrived", "outside", "room_end"}),
                ElementsAre("a step", "b step", "a arrived", "b arrived", "a room_end", "b room_end"));
}

TEST_F(rooms, a_layer_sequence_plays_a_frame_a_step_from_any_play_position_and_loops) {
    enter(stage);
    EXPECT_EQ(world.room().layer("Elsewhere"), nullptr);
    ASSERT_NE(world.room().layer("Background_Assets"), nullptr);
    room::sequence& backdrop = world.room().layer("Background_Assets")->sequences().at(0);
    const auto left_edge = [&] { return world.canvas().list().vertices.at(0).x; };
    // A frame adds 1 and the sequence is 4 long: 5.5 becomes 6.5, which wraps to 2.5, and 3
    // becomes 4, which wraps to 0.
    for (const auto& [set, played] : {std::pair{1.0, 2.0}, {5.5, 2.5}, {-1, 0}, {3, 0}}) {
        backdrop.set_play_position(set);
        run();
        EXPECT_EQ(backdrop.play_position(), played) << set;
        // The picture moves 10 for each whole frame, so 2.5 is drawn as 2: 100 + 20 - 16 = 104.
        EXPECT_EQ(left_edge(), 100 + (10 * std::floor(played)) - 16) << set;
    }
}

TEST_F(frame, particles_live_out_their_lives_unless_held) {
    particle_system& sparks = make("a").add_particle_system(0);
    sparks.emit({}, {.sprite = square, .shortest_life = 3, .longest_life = 3}, 5);
    // A life of at most 0 here, and a count below 0 in the next call, add nothing to the five
    // counted later.
    sparks.emit({}, {.size = {-1, 0}, .shortest_life = -2, .longest_life = 0}, 5);
    sparks.emit({}, {}, -1);
    sparks.updating = false;
    // Held particles do not age. Of a life of 3, the first two updates after the hold leave all
    // five and the third ends them.
    run(10);
    sparks.updating = true;
    run(2);
    EXPECT_EQ(sparks.count(), 5);
    run();
    EXPECT_EQ(sparks.count(), 0);
}

TEST_F(frame, particles_go_with_their_origin_and_show_only_when_drawing) {
    particle_system& sparks = make("a").add_particle_system(0);
    sparks.origin = {100, 100};
    sparks.emit({}, {.sprite = square, .shortest_life = 100, .longest_life = 100});
    const auto left_edge = [&] {
        const std::vector<vertex>& drawn = world.canvas().list().vertices;
        return drawn.empty() ? -1.0 : static_cast<double>(drawn.front().x);
    };
    run();
    EXPECT_EQ(left_edge(), 84);
    // A particle's place is relative to the origin, so moving that after the emission moves the
    // drawn square: 150 - 16 = 134.
    sparks.origin = {150, 100};
    run();
    EXPECT_EQ(left_edge(), 134);
    sparks.drawing = false;
    run();
    EXPECT_EQ(left_edge(), -1);
    EXPECT_EQ(sparks.count(), 1);
    sparks.clear();
    EXPECT_EQ(sparks.count(), 0);
}

// An older instance may take up particles after younger ones: its systems are still updated, and drawn just
// after it, before those of the younger.
TEST_F(frame, particles_taken_up_late_keep_to_the_order_of_their_instances) {
    probe& older = make("a");
    probe& gone = make("b");
    probe& younger = make("c");
    const auto spark = [](probe& owner, int life, int level) {
        owner.add_particle_system(0).emit({}, {.sprite = square, .shortest_life = life, .longest_life = life},
                                          1, grey(level));
    };
    // Taken up in the reverse of creation order; the grey level tells whose particle is drawn.
    spark(younger, 100, 3);
    spark(gone, 100, 2);
    spark(older, 2, 1);
    gone.destroy();
    const auto tints = [&] {
        const std::vector<vertex>& drawn = world.canvas().list().vertices;
        std::vector<colour> each;
        for (std::size_t corner = 0; corner < drawn.size(); corner += 4) each.push_back(drawn[corner].tint);
        return each;
    };
    run();
    EXPECT_THAT(tints(), ElementsAre(grey(1), grey(3)));
    run();
    EXPECT_THAT(tints(), ElementsAre(grey(3)));
}

// Particles born of one type share what they took from it; when those shared records are swept for the dead,
// every living particle must keep its own.
TEST_F(frame, particles_keep_their_own_colours_while_others_die_and_are_born) {
    particle_system& sparks = make("a").add_particle_system(0);
    std::vector<colour> living;
    const auto emit_greys = [&](int first, int count) {
        for (int level = first; level < first + count; ++level) {
            // Odd levels die early and even ones outlive the six frames run here, so the dead lie
            // between the living: 20 of the first 40 remain, and 30 of the next 60.
            const int life = level % 2 == 0 ? 100 : 2;
            sparks.emit({}, {.sprite = square, .shortest_life = life, .longest_life = life}, 1, grey(level));
            if (life > 2) living.push_back(grey(level));
        }
    };
    emit_greys(0, 40);
    run(3);
    emit_greys(100, 60);
    run(3);
    const std::vector<vertex>& drawn = world.canvas().list().vertices;
    std::vector<colour> tints;
    for (std::size_t corner = 0; corner < drawn.size(); corner += 4) tints.push_back(drawn[corner].tint);
    EXPECT_EQ(tints, living);
}
// Hundreds of particles, some too small to show: each that shows is drawn once, in turn, at its own place and
// in its own colour.
TEST_F(frame, many_particles_each_show_at_their_own_place_in_their_own_colour) {
    particle_system& sparks = make("a").add_particle_system(0);
    constexpr int many = 300;
    std::vector<int> shown;
    for (int level = 0; level < many; ++level) {
        // Hides 3, 10, 17 and so on: 43 of the 300, which leaves 257 quads or 1028 vertices.
        const bool hidden = level % 7 == 3;
        const particle_range size = hidden ? particle_range{-1, -1} : particle_range{1, 1};
        sparks.emit({static_cast<double>(level), 0},
                    {.sprite = square, .size = size, .shortest_life = 10, .longest_life = 10}, 1,
                    grey(level % 256));
        if (!hidden) shown.push_back(level);
    }
    run();
    const std::vector<vertex>& drawn = world.canvas().list().vertices;
    ASSERT_EQ(drawn.size(), 4 * shown.size());
    for (std::size_t quad = 0; quad < shown.size(); ++quad) {
        const vertex& corner = drawn[4 * quad];
        EXPECT_EQ(corner.tint, grey(shown[quad] % 256)) << quad;
        // Greys repeat from level 256 on, so the place must tell those apart. Level 0 is shown,
        // which makes drawn[0] the zero point.
        EXPECT_EQ(corner.x - drawn[0].x, shown[quad]) << quad;
    }
}

TEST_F(timers, armed_in_a_handler_they_wait_their_full_time) {
    probe& a = make("a");
    probe& b = make("b");
    // Due in the first frame, but a's turn comes before b's, and the handler there stops this
    // timer before it can fire.
    b.timers.arm(7, 1);
    reactions["a begin"] = [](instance& self) { self.timers.arm(2, 1); };
    reactions["a timer2"] = [&](instance&) {
        // The countdown for this pass is over, so these keep their full 1 and fire in the next
        // frame, even on the newly made c.
        a.timers.arm(5, 1);
        b.timers.arm(0, 1);
        b.timers.stop(7);
        make("c").timers.arm(11, 1);
    };
    run();
    EXPECT_THAT(take({"timer"}), ElementsAre("a timer2"));
    EXPECT_EQ(a.timers[2], -1);
    reactions.clear();
    run();
    EXPECT_THAT(take({"timer"}), ElementsAre("a timer5", "b timer0", "c timer11"));
}

// The timers are all counted down before any fires, so one that a handler sets at 0 fires in the same pass if
// its turn is still to come, and never if it has passed.
TEST_F(timers, one_set_at_0_by_a_handler_fires_if_its_turn_is_still_to_come) {
    probe& a = make("a");
    probe& b = make("b");
    probe& c = make("c");
    b.timers.arm(4, 1);
    // Turns go by instance in order of creation, then by slot: a's 1 and b's 2 have passed, while
    // b's 6 and c's 3 are still to come.
    reactions["b timer4"] = [&](instance&) {
        a.timers.arm(1, 0);
        b.timers.arm(2, 0);
        b.timers.arm(6, 0);
        c.timers.arm(3, 0);
    };
    run();
    EXPECT_THAT(take({"timer"}), ElementsAre("b timer4", "b timer6", "c timer3"));
    run(2);
    EXPECT_THAT(take({"timer"}), IsEmpty());
}

TEST_F(timers, zero_never_fires_except_across_a_room_end) {
    probe& a = make("a");
    a.persistent = true;
    a.timers.arm(0, 0);
    run(3);
    EXPECT_THAT(take({"timer"}), IsEmpty());
    // Set just before the room change, this one fires on the way out; timer 0, set three frames
    // earlier, does not.
    a.timers.arm(1, 0);
    enter(attic);
    EXPECT_THAT(take({"timer"}), ElementsAre("a timer1"));
}

TEST_F(instances, create_nests_and_the_newcomer_joins_the_later_phases) {
    make("a");
    reactions["a step"] = [&](instance&) { make("b"); };
    reactions["b create"] = [&](instance&) {
        EXPECT_EQ(world.count<probe>(), 2);
        // c destroys itself during its own create, yet make still returns a reference that can be
        // asked whether it is alive.
        EXPECT_FALSE(make("c").alive());
    };
    reactions["c create"] = [](instance& self) { self.destroy(); };
    // b is made during the step phase but gets no step in this frame; its first phase is settle.
    run();
    EXPECT_THAT(take({"b ", "c "}), ElementsAre("b create", "c create", "c destroy", "c clean_up", "b settle",
                                                "b draw", "b overlay"));
}

TEST_F(instances, those_whose_handlers_do_nothing_drop_out_of_the_phases_without_the_busy) {
    world.create<quiet>({}, 0);
    make("a");
    instance& doomed = world.create<quiet>({}, 0);
    make("b");
    // Changes the instances in the middle of a phase: one quiet one goes, another comes, and c
    // joins from settle on. The quiet ones leave no notes, so what shows is that the probes miss
    // no phase and get none twice.
    reactions["a step"] = [&](instance&) {
        doomed.destroy();
        world.create<quiet>({}, 0);
        make("c");
        reactions.erase("a step");
    };
    run(3);
    EXPECT_THAT(take({"begin", "step", "settle", "overlay"}),
                ElementsAre("a begin", "b begin", "a step", "b step", "a settle", "b settle", "c settle",
                            "a overlay", "b overlay", "c overlay", "a begin", "b begin", "c begin", "a step",
                            "b step", "c step", "a settle", "b settle", "c settle", "a overlay", "b overlay",
                            "c overlay", "a begin", "b begin", "c begin", "a step", "b step", "c step",
                            "a settle", "b settle", "c settle", "a overlay", "b overlay", "c overlay"));
}

TEST_F(instances, queries_cover_both_parents_and_forget_the_destroyed_at_once) {
    // These kinds are static because both holds the addresses of its parents, and a constexpr
    // object can only point to objects with static storage.
    static constexpr kind large{"large", &probe::class_kind};
    static constexpr kind kickable{"kickable", &probe::class_kind};
    static constexpr kind both{"both", &large, &kickable};
    probe& old = make("old", {100, 0}, both);
    probe& young = make("young", {10, 0}, kickable);
    EXPECT_EQ(world.count<probe>(), 2);
    EXPECT_EQ(world.count(large), 1);
    // first goes by creation, nearest by distance: old is 100 away and young 10.
    EXPECT_EQ(world.first(kickable), &old);
    EXPECT_EQ(world.nearest({}, kickable), &young);

    old.remove();
    EXPECT_THAT(take({"destroy", "clean_up"}), ElementsAre("old clean_up"));
    EXPECT_EQ(world.count(large), 0);
    EXPECT_EQ(world.first(kickable), &young);
    EXPECT_EQ(world.find(old.id()), nullptr);
    EXPECT_EQ(world.create("no_such_kind", {}, 0), nullptr);
}

TEST_F(rooms, entering_places_then_sets_up_then_starts) {
    make("carried").persistent = true;
    room_code = [&] { notes.emplace_back("room_code"); };
    notes.clear();
    enter(hall);
    // A placed instance gets create and placed before the next one is made. The room's code runs
    // once both are there, and only then does room_start go round, to the carried probe first.
    EXPECT_THAT(take({"create", "placed", "room_code", "room_start"}),
                ElementsAre("new create", "a placed", "new create", "b placed", "room_code",
                            "carried room_start", "a room_start", "b room_start"));
}

TEST_F(rooms, a_placed_instance_keeps_its_id_and_is_never_doubled) {
    enter(hall);
    const instance_id id = world.first(placed)->id();
    enter(attic);
    EXPECT_EQ(world.find(id), nullptr);
    enter(hall);
    ASSERT_NE(world.find(id), nullptr);

    // Turning persistent as late as room_end is enough to be carried over. The hall then does not
    // place a again, so the count stays 2 and a keeps its x.
    reactions["a room_end"] = [](instance& self) { self.persistent = true; };
    world.find(id)->x = 77;
    enter(hall);
    EXPECT_EQ(world.count(placed), 2);
    EXPECT_EQ(world.find(id)->x, 77);
}

TEST_F(rooms, a_frozen_room_comes_back_as_it_was_left) {
    enter(hall);
    make("carried").persistent = true;
    world.first(placed)->timers.arm(0, 3);
    world.room().tiles.set({40, 40}, 7);
    world.room().background.sprite = beam;
    world.room().persistent = true;
    enter(attic);
    run(10);
    // Frozen instances are hidden from queries, though they have not been cleaned up.
    EXPECT_EQ(world.count(placed), 0);
    EXPECT_THAT(take({"clean_up", "timer"}), IsEmpty());

    enter(hall);
    EXPECT_THAT(take({"create", "room_start"}),
                ElementsAre("a room_start", "b room_start", "carried room_start"));
    // One count in all: the ten frames in the attic did not touch the frozen timer.
    EXPECT_EQ(world.first(placed)->timers[0], 2);
    // The same cell as {40, 40}, as both lie between 32 and 64 in x and y. The place after it is
    // half a unit outside the room and must read as solid, not be cut to 0 and land in the first
    // cell.
    EXPECT_EQ(world.room().tiles.at({33, 63}), 7);
    EXPECT_EQ(world.room().tiles.at({-0.5, 0}), tile_layer::solid);
    EXPECT_EQ(world.room().background.sprite, beam);

    // No longer kept on leaving, so the hall is built afresh and the tile set to 7 reads 0.
    world.room().persistent = false;
    enter(hall);
    EXPECT_EQ(world.room().tiles.at({40, 40}), 0);
}

TEST_F(rooms, the_camera_centres_its_target_within_the_room) {
    enter(hall);
    static constexpr kind hero{"hero"};
    probe& followed = make("hero", {1000.5, 1400}, hero);
    world.camera().target = &hero;
    run();
    EXPECT_EQ(world.camera().position, (vec2{660, 868}));
    followed.move_to({100, 700});
    run();
    // The view's top lies 270 above the target: 700 - 270 = 430. Before the move, 1400 - 270 =
    // 1130 went past the room's limit and was held to 868. In x, 100 is too near the left edge to
    // be centred, hence 0.
    EXPECT_EQ(world.camera().position, (vec2{0, 430}));
}

} // namespace
} // namespace rt::testing
