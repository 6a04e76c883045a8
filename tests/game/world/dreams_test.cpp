/*
 * Checks the table of dreams against the assets and the registered kinds, so that a forgotten or
 * mixed-up entry fails here. One test asks which parts a dream of several rooms must have; the
 * other asks of whatever parts are present that they belong to the dream's zone or can be made.
 * Rooms are tied to a dream through the zone in their names.
 */
#include "game/core/room_grid.h"
#include "game/enemies/boss/dream_arena.h"
#include "game/enemies/enemy_trio.h"
#include "game/world/blockade.h"
#include "game/world/dreams.h"
#include "game/world/parallax_patterns.h"
#include "level.h"

#include <algorithm>

namespace nilo {
namespace {

class dream_rows : public level {
protected:
    // Counted from the room assets and not from the row, so the row cannot vouch for itself.
    int rooms_of(const dream_row& dream) {
        return static_cast<int>(std::ranges::count_if(assets().all().rooms, [&](const rt::room_asset& each) {
            return cell_of_room(each.name).zone == name_of(dream.zone);
        }));
    }
    std::string_view zone_of(rt::room_id room) { return cell_of_room(assets().find(room)->name).zone; }
    // The registry has to return this very object, compared by address. Another kind registered
    // under the same name fails, and then nothing is made.
    bool makes(const rt::kind& kind) {
        const rt::kind* found = world().kinds().find(kind.name);
        return found == &kind && world().kinds().make(kind);
    }
};

// The list is the one place that a dream is named: a dream whose rooms lead on from one to the next is whole
// only with every part, and a part that is left out shows nowhere else.
TEST_F(dream_rows, a_dream_of_more_than_one_room_has_every_part) {
    for (const dream_row& dream : dreams) {
        if (rooms_of(dream) <= 1) continue;
        const std::string_view zone = name_of(dream.zone);
        // Asserted because the first room is dereferenced below.
        ASSERT_TRUE(dream.first_room) << zone;
        EXPECT_TRUE(dream.upgrade) << zone;
        EXPECT_TRUE(dream.register_kinds) << zone;
        EXPECT_TRUE(dream.scenery) << zone;
        EXPECT_TRUE(dream.arena) << zone;
        EXPECT_GT(std::ranges::count(dream.resuming_rooms, *dream.first_room), 0)
            << zone << ": a journey from the hub starts its track";
    }
}

// Parts that are absent are passed over, so dreams of a single room are covered too.
TEST_F(dream_rows, what_a_row_points_to_is_the_dreams_own_and_in_the_game) {
    for (const dream_row& dream : dreams) {
        const std::string_view zone = name_of(dream.zone);
        if (dream.first_room) {
            EXPECT_EQ(zone_of(*dream.first_room), zone);
        }
        for (const rt::room_id room : dream.resuming_rooms) EXPECT_EQ(zone_of(room), zone) << room.number;
        if (dream.scenery) {
            for (const rt::kind& layer : dream.scenery->layers) {
                EXPECT_TRUE(makes(layer)) << layer.name;
                EXPECT_TRUE(layer.name.starts_with("ao_" + std::string(zone))) << layer.name;
            }
            if (dream.scenery->descent_room) {
                EXPECT_EQ(zone_of(*dream.scenery->descent_room), zone);
            }
        }
        if (dream.upgrade && dream.upgrade->bars) {
            EXPECT_EQ(zone_of(dream.upgrade->bars->room), zone);
        }
        if (dream.arena) {
            // An empty list of waves would let the loop below pass without checking anything.
            EXPECT_FALSE(dream.arena->waves.empty()) << zone;
            for (const arena_wave_row& row : dream.arena->waves) EXPECT_TRUE(makes(row.who->untracked.kind));
            EXPECT_TRUE(makes(dream.arena->boss.kind)) << zone;
            EXPECT_TRUE(world().kinds().make(*dream.arena->boss.head)) << zone;
        }
    }
}

} // namespace
} // namespace nilo
