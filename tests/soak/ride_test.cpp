#include "soak/run.h"

#include "playtest/driver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace soak {
namespace {

// Each steed is parked by the game's own prize and mounted by holding up: a short run rides the one it was
// given, and only that one.
TEST(riding, a_run_with_a_steed_rides_it) {
    const rt::catalogue assets = playtest::driver().assets(); // The baked ones.
    for (const nilo::steed each : nilo::every<nilo::steed>) {
        SCOPED_TRACE(nilo::name_of(each));
        const outcome played =
            play({.seed = 3, .start = rt::room_id{3}, .frames = 1500, .steed = each}, assets);
        EXPECT_EQ(played.fault, std::nullopt);
        for (const nilo::steed other : nilo::every<nilo::steed>)
            EXPECT_EQ(played.mounted[other] > 0, other == each) << nilo::name_of(other);
    }
    const outcome on_foot = play({.seed = 3, .start = rt::room_id{3}, .frames = 1500}, assets);
    EXPECT_EQ(on_foot.mounted, (nilo::by_enum<nilo::steed, std::int64_t>{}));
}

// Two rounds of the rooms start from each on foot once and riding once, whatever the number of rooms, and
// the seed alone decides, so that a replay rides the same.
TEST(riding, two_rounds_of_the_rooms_start_from_each_on_foot_and_riding) {
    for (const std::size_t room_count : {std::size_t{1}, std::size_t{72}, std::size_t{73}}) {
        std::set<int> on_foot;
        std::set<int> riding;
        std::set<nilo::steed> steeds;
        for (std::uint64_t seed = 5; seed < 5 + 2 * room_count; ++seed) {
            const rt::room_id start{static_cast<int>(seed % room_count)};
            const std::optional<nilo::steed> steed = steed_for(seed, start, room_count);
            EXPECT_EQ(steed, steed_for(seed, start, room_count));
            if (steed) steeds.insert(*steed);
            (steed ? riding : on_foot).insert(start.number);
        }
        EXPECT_EQ(on_foot.size(), room_count) << room_count << " rooms";
        EXPECT_EQ(riding.size(), room_count) << room_count << " rooms";
        EXPECT_EQ(steeds.size(), std::min<std::size_t>(room_count, 3));
    }
}

} // namespace
} // namespace soak
