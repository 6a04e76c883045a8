/*
 * Tests when probes touch, how far apart they are, and in which order their collision handlers
 * run. A world is filled with probes, run() carries it forward, and take({"meets"}) hands over the
 * meetings logged since the last take. A function stored in reactions under the text of a log line
 * runs at that event, which lets a test move or destroy a probe in the middle of a run. The last
 * two tests compare large crowds with plain pair-by-pair testing.
 */
#include "runtime/probe.h"

namespace rt::testing {
namespace {

using ::testing::ElementsAre;

class collisions : public probed_world {
protected:
    // Makes a probe that both can be met and asks about others, as it watches class_kind. One
    // built with make and a sprite alone can be met but logs no meeting of its own.
    probe& body(const std::string& label, vec2 at) {
        probe& made = make(label, at);
        made.sprite = square;
        made.watch(probe::class_kind);
        return made;
    }
};

TEST_F(collisions, hit_shapes_scale_with_sign_and_turn) {
    struct example {
        vec2 scale;
        double angle;
        vec2 target;
        bool touches;
    };
    probe& ray = make("ray");
    ray.sprite = square;
    ray.mask = beam;
    // Negative y is up, so a turn of 45 carries the ray up and to the right, to (200, -200). The
    // mirrored ray turned by 90 ends up pointing down, which holds only if the scale is applied
    // before the turn. A scale of zero leaves nothing to touch, even at the ray's own origin.
    for (const auto& [scale, angle, target, touches] : {
             example{{1, 1}, 0, {415, 0}, true},
             example{{1, 1}, 0, {416, 0}, false}, // Edge to edge.
             example{{-1, 1}, 0, {-200, 0}, true},
             example{{-1, 1}, 0, {200, 0}, false},
             example{{1, 1}, 45, {200, -200}, true},
             example{{1, 1}, 45, {250, -30}, false}, // Inside the upright bounds only.
             example{{-1, 1}, 90, {0, 300}, true},
             example{{0, 1}, 0, {0, 0}, false},
         }) {
        ray.scale = scale;
        ray.angle = angle;
        const probe& other = body("other", target);
        EXPECT_EQ(ray.touches(other), touches) << angle << " at " << target.x;
        // Asked from both sides, since the answer must not depend on which shape does the asking.
        EXPECT_EQ(other.touches(ray), touches) << angle << " at " << target.x;
    }
}

TEST_F(collisions, a_gap_lies_between_the_boxes_not_the_origins) {
    const probe& a = body("a", {0, 0});
    // The boxes are 32 square, so 62 and 72 between origins leave 30 and 40, and the straight
    // distance is 50.
    probe& b = body("b", {62, 72}); // Boxes 30 apart across and 40 down.
    EXPECT_EQ(a.gap_to(b), 50);
    // Only 20 apart across, the boxes overlap that way and just the distance down counts: 100 - 32
    // = 68.
    b.move_to({20, 100});
    EXPECT_EQ(a.gap_to(b), 68);
    b.move_to({20, -20});
    EXPECT_EQ(a.gap_to(b), 0);
}

TEST_F(collisions, both_sides_run_and_each_sees_what_the_last_did) {
    body("a", {0, 0});
    body("b", {20, 0});
    // b and c are 40 apart, more than a box's width of 32, so each of them meets a but not the
    // other.
    probe& c = body("c", {-20, 0});
    run();
    EXPECT_THAT(take({"meets"}), ElementsAre("a meets b", "a meets c", "b meets a", "c meets a"));
    // c goes during the first meeting of the run, so both a's meeting with c and c's own, due
    // later in the same run, must drop out.
    reactions["a meets b"] = [&](instance&) { c.destroy(); };
    run();
    EXPECT_THAT(take({"meets"}), ElementsAre("a meets b", "b meets a"));
}

TEST_F(collisions, a_crowd_meets_exactly_as_if_every_pair_were_tested) {
    constexpr int crowd = 150;
    constexpr vec2 shove{70, -45};
    std::vector<probe*> bodies;
    for (int number = 0; number < crowd; ++number) {
        bodies.push_back(
            &body(std::to_string(number), {world.random().real(-300, 300), world.random().real(0, 400)}));
        // Numbers 0, 40, 80 and 120 become 640 wide and so reach many others at once.
        if (number % 40 == 0) bodies.back()->scale = {20, 1};
    }

    // Whoever meets a multiple of three is shoved away.
    std::vector<vec2> places;
    // The expected log is worked out on a copy of the positions before the world runs. The probes
    // themselves stay where they are until run().
    for (const probe* each : bodies) places.push_back(each->position());
    std::vector<std::string> expected;
    for (int self = 0; self < crowd; ++self) {
        for (int other = 0; other < crowd; ++other) {
            // Shapes are taken at the places as shoved so far, because a handler that moves its
            // probe changes what that probe meets next.
            if (self == other ||
                !bodies[self]->shape_at(places[self]).overlaps(bodies[other]->shape_at(places[other])))
                continue;
            expected.push_back(std::to_string(self) + " meets " + std::to_string(other));
            if (other % 3 != 0) continue;
            places[self] += shove;
            // Makes the same move in the world that was just made in the copy. The two have to
            // stay alike, or the logs part from here on.
            reactions[expected.back()] = [=](instance& moved) { moved.move_to(moved.position() + shove); };
        }
    }
    run();
    EXPECT_GT(expected.size(), 100U);
    EXPECT_EQ(take({"meets"}), expected);
}

// A crowd goes through the grid only while enough of its living members ask about it, counted as they come,
// go and take up handlers. Through the grid, a third that a handler moves is found there from the next frame
// on; tested pair by pair, at once.
TEST_F(collisions, a_crowd_goes_through_the_grid_while_enough_living_members_ask) {
    // These and a and b make twenty that ask. Five destroyed leave fifteen, and one bystander that
    // starts to ask makes sixteen, so the switch between the two ways lies between the last two
    // counts.
    constexpr int fillers = 18;
    constexpr int bystanders = 40;
    // Wider than a box, so that neighbours in a row do not meet.
    constexpr double spacing = 50;
    constexpr vec2 far_away{-5000, -5000};
    probe& a = body("a", {0, 0});
    make("x", {4, 0}).sprite = square;
    probe& t = make("t", far_away);
    t.sprite = square;
    probe& b = body("b", {0, 1000});
    std::vector<probe*> asking;
    for (int number = 0; number < fillers; ++number)
        asking.push_back(&body("f" + std::to_string(number), {100 + (spacing * number), 3000}));
    std::vector<probe*> quiet;
    for (int number = 0; number < bystanders; ++number) {
        quiet.push_back(&make("n" + std::to_string(number), {100 + (spacing * number), 4000}));
        quiet.back()->sprite = square;
    }
    // Sends t away again at its own step. Without this the third run would find t where the second
    // had left it, beside b, whichever way was used.
    reactions["t step"] = [&](instance&) { t.move_to(far_away); };
    reactions["a meets x"] = [&](instance&) { t.move_to(b.position()); };
    // True means that b saw a move made earlier in the same run, which happens only when the pairs
    // are tested one by one.
    const auto b_meets_t = [&] {
        run();
        return !take({"b meets t"}).empty();
    };

    EXPECT_FALSE(b_meets_t()) << "twenty ask";
    for (int gone = 0; gone < 5; ++gone) asking[gone]->destroy();
    a.watch(probe::class_kind);
    EXPECT_TRUE(b_meets_t()) << "fifteen ask, a handler replaced counts once";
    quiet.front()->watch(probe::class_kind);
    EXPECT_FALSE(b_meets_t()) << "sixteen ask, one of them since it was made";
}

} // namespace
} // namespace rt::testing
