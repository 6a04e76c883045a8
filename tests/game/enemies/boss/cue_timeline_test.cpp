#include "game/enemies/boss/cue_timeline.h"

#include <gtest/gtest.h>

#include <string>

namespace nilo {
namespace {

// Two attacks: a stretch and a single step of the first overlap, and the second has a cue at the same step.
constexpr auto rows = std::to_array<timed_cue<char>>({
    {0, {2, 4}, 'a'},
    {1, 3, 'b'},
    {0, 3, 'c'},
});

TEST(cue_timeline, a_cue_plays_at_every_step_of_its_stretch_of_its_own_attack_in_the_order_of_the_rows) {
    const cue_timeline<char> timeline{rows};
    const struct {
        int attack;
        int step;
        std::string played;
    } cases[] = {{0, 1, ""}, {0, 2, "a"}, {0, 3, "ac"}, {0, 4, "a"}, {0, 5, ""}, {1, 2, ""}, {1, 3, "b"}};
    for (const auto& each : cases) {
        std::string played;
        timeline.play(each.attack, each.step, [&](char deed) { played += deed; });
        EXPECT_EQ(played, each.played) << "attack " << each.attack << ", step " << each.step;
    }
}

} // namespace
} // namespace nilo
