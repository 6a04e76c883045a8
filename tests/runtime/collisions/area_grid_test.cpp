#include "runtime/collisions/area_grid.h"
#include "runtime/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

// A paired-up grid hands each area the neighbours that a search of its area finds. The crowd has edges on
// the cells' edges and on one another's, and empty areas; the untidy one also has areas too wide to be filed
// in cells, and a few that move after filing, while the tidy one is read as it was paired up.
TEST(area_grid, the_neighbours_of_a_filed_area_are_what_a_search_of_it_finds) {
    constexpr int crowd = 400;
    constexpr int step = 16; // A quarter of the smallest cell, so that edges meet.
    for (const bool untidy : {true, false}) {
        random_source random;
        std::vector<rect> areas;
        for (int number = 0; number < crowd; ++number) {
            const double left = random.integer(-8, 60) * step;
            const double top = random.integer(-8, 40) * step;
            const double width = untidy && number % 50 == 0 ? 900 : random.integer(0, 6) * step;
            const double height = random.integer(0, 6) * step;
            areas.push_back({left, top, left + width, top + height});
        }
        area_grid grid;
        grid.file(areas, true);
        std::vector<int> moved;
        for (int number = 7; untidy && number < crowd; number += 37) {
            grid.move(number, areas[static_cast<std::size_t>(number)].moved({3 * step, -2.5 * step}));
            moved.push_back(number);
        }

        std::vector<int> searched_room;
        std::vector<int> near_room;
        int met = 0;
        for (int number = 0; number < crowd; ++number) {
            if (std::ranges::find(moved, number) != moved.end()) continue;
            std::vector<int> expected;
            for (const int found : grid.find(areas[static_cast<std::size_t>(number)], 0, searched_room))
                if (found != number) expected.push_back(found);
            const std::span<const int> near = grid.find_near(number, near_room);
            EXPECT_EQ(std::vector<int>(near.begin(), near.end()), expected)
                << (untidy ? "untidy" : "tidy") << " area " << number;
            met += static_cast<int>(expected.size());
        }
        EXPECT_GT(met, crowd);
    }
}

} // namespace
} // namespace rt
