/*
 * Checks which room lies next to the current one in a given direction. Each row enters a room,
 * asks for its neighbour and compares the answer.
 */
#include "game/placing/neighbours.h"
#include "support/playing.h"

namespace nilo {
namespace {

using neighbours = playing;

TEST_F(neighbours, follow_the_grid_and_highways_loop) {
    struct step {
        rt::room_id from;
        rt::vec2 heading;
        // Empty means that nothing lies that way, which differs from a room that leads back to
        // itself.
        std::optional<rt::room_id> to;
    };
    // The two bed rows wrap round, the ift room is its own northern neighbour, and the air room
    // has none to the west.
    for (const step& each : std::initializer_list<step>{{rm::psy_b_01_04, northward, rm::psy_c_01_03},
                                                        {rm::psy_c_01_03, southward, rm::psy_b_01_04},
                                                        {rm::tut_b_01_00, eastward, rm::tut_c_02_00},
                                                        {rm::bed_b_01_01, eastward, rm::bed_b_00_01},
                                                        {rm::bed_c_00_02, westward, rm::bed_c_01_02},
                                                        {rm::ift_a_00_00, northward, rm::ift_a_00_00},
                                                        {rm::air_a_00_00, westward, {}}}) {
        room(each.from);
        EXPECT_EQ(neighbouring_room(world(), each.heading), each.to) << world().room().name();
    }
}

} // namespace
} // namespace nilo
