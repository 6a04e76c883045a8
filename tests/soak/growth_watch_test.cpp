#include "soak/measures.h"

#include <gtest/gtest.h>

#include <vector>

namespace soak {
namespace {

constexpr rt::room_id hall{4};
constexpr rt::room_id garden{5};
constexpr std::size_t mebibyte = 1024 * 1024;

struct stay {
    rt::room_id room;
    int samples;
    measures each;
};

/// Plays the stays in order, and gives what the watch found first, if anything.
std::optional<std::string> watched(const std::vector<stay>& stays) {
    growth_watch watch;
    for (const stay& each : stays)
        for (int sample = 0; sample < each.samples; ++sample)
            if (auto grown = watch.note(each.room, each.room == hall ? "hall" : "garden", each.each))
                return grown;
    return watch.finish();
}

TEST(growth_watch, holds_each_room_against_its_own_first_stay) {
    const measures quiet{100, 2, 64 * mebibyte};
    const measures crowded{400, 10, 90 * mebibyte};
    struct example {
        const char* what;
        std::vector<stay> stays;
        std::optional<std::string> found;
    };
    const std::vector<example> cases{
        {"a busier room is no growth", {{hall, 20, quiet}, {garden, 20, crowded}, {hall, 20, quiet}}, {}},
        {"within the allowance",
         {{hall, 20, quiet}, {garden, 20, quiet}, {hall, 20, {140, 9, 100 * mebibyte}}},
         {}},
        {"instances left behind by visits",
         {{hall, 20, quiet}, {garden, 20, quiet}, {hall, 20, {149, 2, 64 * mebibyte}}},
         "live instances grew from 100 to 149 in hall"},
        {"loops that never stop",
         {{hall, 20, quiet}, {garden, 20, quiet}, {hall, 20, {100, 11, 64 * mebibyte}}},
         "sound voices grew from 2 to 11 in hall"},
        {"memory that is never freed",
         {{hall, 20, quiet}, {garden, 20, quiet}, {hall, 20, {100, 2, 129 * mebibyte}}},
         "heap memory grew from 64 MiB to 129 MiB in hall"},
        {"growth over one long stay",
         {{hall, 105, quiet}, {hall, 200, {200, 2, 64 * mebibyte}}},
         "live instances grew from 100 to 200 in hall"},
    };
    for (const example& each : cases) EXPECT_EQ(watched(each.stays), each.found) << each.what;
}

// An arrival spawns its room and plays its jingles, and a moment's peak is no growth either.
TEST(growth_watch, counts_the_least_of_a_stay_after_it_has_settled) {
    const measures quiet{100, 2, 64 * mebibyte};
    const measures peak{900, 24, 64 * mebibyte};
    EXPECT_EQ(watched({{hall, 20, quiet}, {garden, 20, quiet}, {hall, 4, peak}, {hall, 20, quiet}}),
              std::nullopt);
    EXPECT_EQ(watched({{hall, 20, quiet}, {garden, 20, quiet}, {hall, 10, peak}, {hall, 1, quiet}}),
              std::nullopt);
    EXPECT_EQ(watched({{hall, 20, quiet}, {garden, 20, quiet}, {hall, 10, peak}}),
              "live instances grew from 100 to 900 in hall");
}

} // namespace
} // namespace soak
