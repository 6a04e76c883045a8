/*
 * Checks the text key that a spawned object gets from its room and position, above all where two
 * rooms of a looping row meet.
 */
#include "game/placing/spawning.h"
#include "support/playing.h"

namespace nilo {
namespace {

using spawn_keys = playing;

TEST_F(spawn_keys, both_seams_of_a_highway_row_share_theirs) {
    const auto key = [&](rt::room_id where, rt::vec2 at) {
        room(where);
        return spawn_key_at(spawn("ao_all_stationaryblock", at));
    };
    // The position is shifted by the room's place: x 1000 becomes 4840 and y 500 becomes 1332.
    EXPECT_EQ(key(rm::bed_b_00_01, {1000, 500}), "bed_4840_1332");
    // The same spot has x values 1920 apart in the two rooms, 100 in one and 2020 in the other,
    // and this holds at both ends of the row.
    EXPECT_EQ(key(rm::bed_b_00_01, {100, 500}), key(rm::bed_b_01_01, {2020, 500}));
    EXPECT_EQ(key(rm::bed_b_00_01, {2020, 500}), key(rm::bed_b_01_01, {100, 500}));
}

} // namespace
} // namespace nilo
